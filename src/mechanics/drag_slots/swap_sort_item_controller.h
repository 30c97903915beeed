#pragma once

#include "mechanics/common/draggable_item.h"

namespace fb {

class WinPosCheck;

/// Changes places with the item that it is dropped on. Solved while the slot under it has its id.
class SwapSortItemController : public DraggableItem {
 public:
  int itemId = 0;
  LayerMask checkMask;        ///< slots
  LayerMask otherCheckMask;   ///< the items to swap with
  Required<Object> checkPos;  ///< the point of the item that has to be over them

  /// Takes the place that its partner has left.
  void SwapPos(Vec2 pos);

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override { check.Set(checkMask, otherCheckMask); }
  void Start() override;

  COMPONENT(SwapSortItemController, DraggableItem, itemId, checkMask, otherCheckMask, checkPos)

 private:
  void Drop();
  const WinPosCheck* SlotAt(Vec2 point) const;
  void Judge(const WinPosCheck* slot);
  /// The place that is its own, even while a finger holds it somewhere else.
  Vec2 Place() const { return lifted_ ? prePos : object().position(); }

  Vec2 prePos{0};  ///< where it was lifted from
  bool lifted_ = false;
};

}  // namespace fb
