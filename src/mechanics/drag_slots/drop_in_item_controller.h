#pragma once

#include <vector>

#include "mechanics/common/draggable_item.h"

namespace fb {

/// Shrinks away into any slot that takes it; let go anywhere else, it stays there.
class DropInItemController : public DraggableItem {
 public:
  std::vector<int> checkId;  ///< the `posId`s of the slots that take it
  LayerMask checkMask;       ///< slots

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(DropInItemController, DraggableItem, checkId, checkMask)

 private:
  /// Settles in the first slot under the item that takes it, and gives that slot's object.
  const Object* TryPlace();
};

}  // namespace fb
