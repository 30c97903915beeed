/*
 * Moves a tapped tile into the hole if it lies next to it, and the tile's old cell becomes the
 * hole. Whether a tile is solved is worked out anew at each placement, the first ones in Start
 * included.
 */
#include "mechanics/grid_boards/sort_puzzle_item_manager.h"

namespace fb {

void SortPuzzleItemController::SetPos(Vec2i mapPos, Vec2 canvasPos) {
  object().SetAnchoredPosition(canvasPos);
  curPos = mapPos;
  isCheck = curPos == checkPos;
}

void SortPuzzleItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  manager->OnItemClick(*this, curPos);
}

void SortPuzzleItemManager::OnItemClick(SortPuzzleItemController& item, Vec2i itemPos) {
  // Neighbours lie 1 apart and pass; a diagonal, at about 1.41, does not.
  if (distance(Vec2(itemPos), Vec2(curHolePos)) > 1.1f) return;
  item.SetPos(curHolePos, GetCanvasPosFromPos(curHolePos));
  // itemPos is a copy, so it still holds the cell left behind after SetPos.
  curHolePos = itemPos;
}

void SortPuzzleItemManager::Validate(Checker& check) const {
  MapBoard::Validate(check);
  check.SameLength(items, itemStartPos);
  const auto alone = [this](Vec2i cell) {
    return cell != startHolePos && std::ranges::count(itemStartPos, cell) == 1;
  };
  check.That(std::ranges::all_of(itemStartPos, alone), itemStartPos,
             "must differ from each other and from the hole");
}

void SortPuzzleItemManager::Start() {
  for (size_t i = 0; i < items.size(); ++i)
    items[i]->SetPos(itemStartPos[i], GetCanvasPosFromPos(itemStartPos[i]));
  curHolePos = startHolePos;
}

}  // namespace fb
