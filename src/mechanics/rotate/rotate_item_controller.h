#pragma once

#include "runtime/base_item_controller.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// Turned by dragging. Let go near its target angle, it snaps there and is solved. Angles are local degrees
/// and are compared as plain numbers, so 355 is not near 0.
class RotateItemController : public BaseItemController {
 public:
  /// It turns at a steady rate while the finger moves, or it points at the finger.
  enum class RotateType { DragRotate, FollowHand };
  /// The axis that points.
  enum class RotateWay { Up, Right };

  float targetRotate = 0;
  float rotateStep = 0;                               ///< a second
  float extraCheck = 0;                               ///< the tolerance
  Ref<BaseGameplayEffectController> normalEffect;     ///< played at the start, and on leaving the tolerance
  Ref<BaseGameplayEffectController> rightAreaEffect;  ///< plays while it is held within the tolerance
  RotateType rotateType = RotateType::DragRotate;
  RotateWay rotateWay = RotateWay::Up;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override { PlayEffect(normalEffect); }

  COMPONENT(RotateItemController, BaseItemController, targetRotate, rotateStep, extraCheck, normalEffect,
            rightAreaEffect, rotateType, rotateWay)

 private:
  /// False if the finger gave it no reason to turn.
  bool TurnFor(Vec2 finger);
  bool Aligned() const { return std::abs(object().localAngle() - targetRotate) < extraCheck; }

  Vec2 prePos{0};
  bool isInRight = false;
};

}  // namespace fb
