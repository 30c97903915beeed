#pragma once

#include "mechanics/arcade/claw_machine_manager.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// The lever: while it is held, its tilt moves the claw.
class ClawMachineStickControl : public BaseItemController {
 public:
  Required<Object> rotateTarget;
  Vec2 rotateLimit{0};  ///< degrees; the greatest is full speed
  Required<ClawMachineManager> clawMachineManager;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Update() override;

  COMPONENT(ClawMachineStickControl, BaseItemController, rotateTarget, rotateLimit, clawMachineManager)

 private:
  void LetGo();

  Vec2 prePos{0};           ///< the finger at the last move that counted
  float angleDiffrent = 0;  ///< from the finger's direction to the lever's right axis
  bool isTouch = false;
  float moveScale = 0;
};

/// The button that sends the claw down.
class ClawMachineButtonControl : public TappedItem {
 public:
  Required<ClawMachineManager> clawMachineManager;
  Required<Object> moveTarget;
  Vec2 moveY{0};  ///< the anchored height when pressed and when released

  void OnStartTouchItem(Vec2 pos) override;
  void OnEndTouchItem() override;

  COMPONENT(ClawMachineButtonControl, TappedItem, clawMachineManager, moveTarget, moveY)

 private:
  void MoveTo(float y);

  HeldTween moveTween;
};

}  // namespace fb
