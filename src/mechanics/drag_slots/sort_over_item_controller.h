#pragma once

#include <vector>

#include "mechanics/common/draggable_item.h"
#include "mechanics/common/move_way.h"

namespace fb {

class SortOverItemController;

/// A row or column of places, each owned by exactly one of its items.
class SortOverItemManager : public Component {
 public:
  MoveWay moveWay = MoveWay::X;
  std::vector<Ref<SortOverItemController>> items;
  std::vector<Ref<Object>> sortPos;  ///< from left to right, or from the bottom up

  Vec2 GetMoveToPos(int id) const { return sortPos.at(id)->position(); }
  /// Judges every item, and sends it to its place.
  void OnEndMove();

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(SortOverItemManager, Component, moveWay, items, sortPos)
};

/// Slides along its row, and takes the place of each neighbour that it passes.
class SortOverItemController : public DraggableItem {
 public:
  int ItemPos = 0;  ///< the index of the place that it owns
  int itemId = 0;   ///< and of the one where it belongs
  Required<SortOverItemManager> manager;
  MoveWay moveWay = MoveWay::X;
  Vec2 moveLimit{0};        ///< world units; it has to reach past the places at the ends
  LayerMask checkItemMask;  ///< the items of the row

  int ItemId() const { return itemId; }
  void SetCheck(bool solved) { isCheck = solved; }
  /// Glides there, even while the game is paused.
  void MoveToPos(Vec2 pos);

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;

  COMPONENT(SortOverItemController, DraggableItem, itemId, manager, moveWay, moveLimit, checkItemMask)

 private:
  /// Back to its own size, and every item of the row to its place in the order as it now stands.
  void Settle();
  bool HasPassed(const SortOverItemController& neighbour) const;

  Tween moveTween;
  Vec2 pickedAt_{0};  ///< where the touch found it, in world units
};

}  // namespace fb
