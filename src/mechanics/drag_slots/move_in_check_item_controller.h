#pragma once

#include "engine/physics/physics.h"
#include "mechanics/common/draggable_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// One of several answers to drag onto a slot. A right one is solved there for good; the others bounce back.
class MoveInCheckItemController : public DraggableItem {
 public:
  /// The `posId` of the slot that it is meant for.
  int itemId = 0;
  bool isRight = false;
  LayerMask checkMask;  ///< slots
  Ref<BaseGameplayEffectController> rightEffect, wrongEffect;
  /// Shown while a right one is carried over its slot: a sign that letting go there will do something.
  Ref<Object> overSign;

  void Start() override;
  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override { check.Set(checkMask); }

  COMPONENT(MoveInCheckItemController, DraggableItem, itemId, isRight, checkMask, rightEffect, wrongEffect,
            overSign)

 private:
  /// The collider of the slot that it is meant for, among those hit.
  Collider* ItsSlot(const Hits& hits) const;
  bool TryPlace(const Hits& hits);
};

}  // namespace fb
