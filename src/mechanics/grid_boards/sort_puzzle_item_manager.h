#pragma once

#include <vector>

#include "mechanics/common/tapped_item.h"
#include "mechanics/grid_boards/map_board.h"

namespace fb {

class SortPuzzleItemManager;

/// A tile of a sliding puzzle, solved while it is on its home cell.
class SortPuzzleItemController : public TappedItem {
 public:
  Vec2i checkPos{0};  ///< home
  Required<SortPuzzleItemManager> manager;

  void SetPos(Vec2i mapPos, Vec2 canvasPos);

  void OnStartTouchItem(Vec2 pos) override;

  COMPONENT(SortPuzzleItemController, TappedItem, checkPos, manager)

 private:
  Vec2i curPos{0};
};

/// Keeps the puzzle's one hole, into which a tapped neighbour jumps.
class SortPuzzleItemManager : public MapBoard {
 public:
  Vec2i startHolePos{0};
  std::vector<Vec2i> itemStartPos;
  std::vector<Ref<SortPuzzleItemController>> items;

  void OnItemClick(SortPuzzleItemController& item, Vec2i itemPos);

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(SortPuzzleItemManager, MapBoard, startHolePos, itemStartPos, items)

 private:
  Vec2i curHolePos{0};
};

}  // namespace fb
