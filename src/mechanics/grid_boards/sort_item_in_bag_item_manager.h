#pragma once

#include <vector>

#include "mechanics/common/draggable_item.h"
#include "mechanics/grid_boards/map_board.h"

namespace fb {

class SortItemInBagItemManager;

/// A shape of several cells, solved while it lies in the bag.
class SortItemInBagItemController : public DraggableItem {
 public:
  /// Each of its cells, in cells from its anchored position, which must be their mean.
  std::vector<Vec2> objectSize;
  Required<SortItemInBagItemManager> manager;

  /// `mapPos` is the bag's cell under the first of its own.
  void SetPos(Vec2i mapPos, Vec2 canvasPos);

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;

  COMPONENT(SortItemInBagItemController, DraggableItem, objectSize, manager)

 private:
  Vec2i curMapPos{0};
  bool isOnMap = false;
};

/// The bag, which takes a shape only where all its cells are free.
class SortItemInBagItemManager : public MapBoard {
 public:
  std::vector<Vec2i> mapRemove;  ///< blocked cells

  bool OnItemDrop(SortItemInBagItemController& item, Vec2 canvasPos, const std::vector<Vec2>& objectSize);
  /// Frees the cells of a shape that is lifted out.
  void OnItemTouch(Vec2i mapPos, const std::vector<Vec2>& objectSize);

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(SortItemInBagItemManager, MapBoard, mapRemove)

 private:
  Grid<bool> map;  ///< blocked or taken
};

}  // namespace fb
