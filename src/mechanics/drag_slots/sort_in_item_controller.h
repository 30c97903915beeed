#pragma once

#include "mechanics/drag_slots/loose_item.h"

namespace fb {

/// Solved while it sits in the one slot that has its id; it can be lifted out again.
class SortInItemController : public LooseItem {
 public:
  LayerMask checkMask;  ///< slots
  /// Once placed, it cannot be picked up again.
  bool isCheckStopMove = false;
  /// Once placed, it is drawn under its siblings.
  bool isSetFirstSibling = false;
  SoundId moveOutSFX, dropSFX;
  Ref<BaseGameplayEffectController> checkEffect;
  Ref<BaseGameplayEffectController> onHoldEffect;  ///< played in every frame of a drag

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(SortInItemController, LooseItem, checkMask, isCheckStopMove, isSetFirstSibling, moveOutSFX,
            dropSFX, checkEffect, onHoldEffect)

 private:
  /// Takes the slot under the item, if it is the right one.
  bool TryPlace();

  Ref<Collider> checkedCollider;  ///< the slot's, which is off while the item sits there
  int curIndex = 0;               ///< among its siblings, at the start
};

}  // namespace fb
