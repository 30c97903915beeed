#pragma once

#include "engine/physics/collider.h"
#include "runtime/base_item_controller.h"

namespace fb {

/// A puck that is aimed like a sling and slides to a stop, bouncing off walls. Solved at its goal. With a
/// `returnTime`, one that stops short goes back to where it started, to be aimed again from there.
class TargetMoveItemController : public BaseItemController {
 public:
  Required<Object> targetImage;  ///< the arrow
  LayerMask wallMask;
  LayerMask checkMask;  ///< the goal
  Required<Collider> checkCollider;
  float startMoveSpeed = 0;  ///< world units a second
  float moveAdd = 0;         ///< the speed lost in a second
  float returnTime = 0;      ///< seconds to go back after stopping short; 0 to stay where it stops

  bool sliding() const { return isMoving; }

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override { check.Positive(startMoveSpeed); }
  void Start() override;

  COMPONENT(TargetMoveItemController, BaseItemController, targetImage, wallMask, checkMask, checkCollider,
            startMoveSpeed, moveAdd, returnTime)

 private:
  Routine MoveIE();

  Vec2 home{0};
  Vec2 curMoveVector{0};
  float curMoveSpeed = 0;
  bool isMoving = false;
};

}  // namespace fb
