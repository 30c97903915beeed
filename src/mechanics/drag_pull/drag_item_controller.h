#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "mechanics/common/draggable_item.h"
#include "mechanics/drag_pull/check_way.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// What a stuck item does while it is being worked loose: nothing, follow the finger, or stretch.
enum class BeforeCheckAction { None, Move, Scale };

/// Stuck until the finger has covered enough length on it, in any number of touches. It then comes free, and
/// falls when let go.
class DragItemController : public DraggableItem {
 public:
  BeforeCheckAction beforeCheckAction = BeforeCheckAction::None;
  float winDragLength = 0;  ///< world units
  Required<Rigidbody> rigidbody;
  std::vector<Ref<Object>> extraTurnOff;  ///< shown until it is free
  Required<Collider> collider;            ///< solid only once it falls
  /// While stuck, its x axis points at the finger.
  bool lookAtMovePos = false;
  float maxScale = 0;  ///< along `scaleWay`, as it comes free
  CheckWay scaleWay = CheckWay::X;
  Ref<BaseGameplayEffectController> holdEffect, passEffect;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(DragItemController, DraggableItem, beforeCheckAction, winDragLength, rigidbody, extraTurnOff,
            collider, lookAtMovePos, maxScale, scaleWay, holdEffect, passEffect)

 private:
  void LookAt(Vec2 finger);
  void ComeFree(Vec2 finger);
  void Stretch();

  Vec2 prePos{0};  ///< the finger, a frame ago
  float curDragLength = 0;
};

}  // namespace fb
