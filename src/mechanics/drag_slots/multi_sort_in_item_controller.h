#pragma once

#include "mechanics/drag_slots/loose_item.h"
#include "runtime/win_positions/slot_positions.h"

namespace fb {

/// Solved by being dropped on a slot with its id, where it takes the next free place and stays.
class MultiSortInItemController : public LooseItem {
 public:
  LayerMask checkMask;  ///< slots
  SoundId moveOutSFX, dropSFX;
  Ref<Object> checkParent;  ///< the new parent of a placed item

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(MultiSortInItemController, LooseItem, checkMask, moveOutSFX, dropSFX, checkParent)

 private:
  bool TryPlace();
  void OnEndTouch(bool overWrongSlot) override;

  Ref<MultiWinPosCheck> checkedCollider;
  int curIndex = 0;  ///< among its siblings, at the start
};

}  // namespace fb
