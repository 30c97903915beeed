#pragma once

#include "engine/physics/collider.h"
#include "mechanics/common/draggable_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// A tool that gives a step to every target it touches, and is solved after enough of them. A target counts
/// in each frame of contact, so it should be of a kind that closes when it is reached.
class TouchRemoveItemController : public DraggableItem {
 public:
  int numStep = 0;
  LayerMask checkMask;
  Required<Collider> checkCollider;  ///< the working area
  /// Targets fly to `moveToPos`, and count only when they get there.
  bool haveMoveOutAnim = false;
  Ref<Object> moveToPos;
  float itemMoveTime = 0;  ///< seconds
  float rightRotate = 0;   ///< the local angle while held
  bool isScale = false;
  float normalScale = 1, touchScale = 1.2f;
  Ref<BaseGameplayEffectController> onHoldEffect;  ///< played in every frame of a drag

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;

  COMPONENT(TouchRemoveItemController, DraggableItem, numStep, checkMask, checkCollider, haveMoveOutAnim,
            moveToPos, itemMoveTime, rightRotate, isScale, normalScale, touchScale, onHoldEffect)

 private:
  /// Puts it back home at its own size, as every end of a touch does.
  void PutAway();
  /// Gives a step to each target in the working area, and returns their objects.
  std::vector<Object*> StepTargets();
  Tween FlyOut(Object& target) { return tween().Move(target, moveToPos->position(), itemMoveTime); }
  /// The target rides on the tool for a while before it flies out.
  void ScoopUp(Object& target);
  void CountTarget();

  int curStep = 0;
  bool isTouch = false;
};

}  // namespace fb
