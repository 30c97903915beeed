/*
 * Clears the connected group of one colour around a tapped tile, waits, then closes the gaps in
 * the columns. The tap goes from the tile to OnTouchItem, GroupAt collects the cells, and the
 * DestroyItemIE routine hides the tiles, lets the rest fall and counts the cleared ones.
 */
#include "mechanics/grid_boards/touch_destroy_item_manager.h"

namespace fb {

void TouchDestroyItemController::DestroyItem() {
  isCheck = true;
  object().Hide();
}

void TouchDestroyItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  if (manager) manager->OnTouchItem(curPos, itemType);
}

void TouchDestroyItemManager::OnTouchItem(Vec2i pos, ItemType type) {
  // The flag drops further taps until DestroyItemIE has run MoveDown.
  if (!std::exchange(isAnimRuning, true)) StartRoutine(DestroyItemIE(GroupAt(pos, type)));
}

std::vector<Vec2i> TouchDestroyItemManager::GroupAt(Vec2i pos, ItemType type) const {
  std::vector<Vec2i> group;
  CheckDestroy(pos, type, group);
  return group;
}

void TouchDestroyItemManager::CheckDestroy(Vec2i pos, ItemType curCheckType,
                                           std::vector<Vec2i>& group) const {
  if (!levelItems.Contains(pos) || !levelItems[pos] || levelItems[pos]->ItemType() != curCheckType) return;
  // Without this, two neighbours of one colour would call each other without end.
  if (std::ranges::count(group, pos) > 0) return;
  group.push_back(pos);
  for (Vec2i step : {Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, -1), Vec2i(0, 1)})
    CheckDestroy(pos + step, curCheckType, group);
}

Routine TouchDestroyItemManager::DestroyItemIE(std::vector<Vec2i> destroyItem) {
  for (Vec2i cell : destroyItem) std::exchange(levelItems[cell], nullptr)->DestroyItem();
  co_await Seconds(0.3f);
  MoveDown();
  isAnimRuning = false;
  CountCleared(destroyItem.size());
}

void TouchDestroyItemManager::MoveDown() {
  for (int x = 0; x < levelSize.x; ++x) {
    for (int y = 0, floor = 0; y < levelSize.y; ++y) {
      // The cell is emptied first, since the tile may go back into it: tiles at rows 0, 2 and 3
      // end at 0, 1 and 2.
      TouchDestroyItemController* tile = std::exchange(levelItems[{x, y}], nullptr);
      if (!tile) continue;
      tile->MoveItem({x, floor}, GetCanvasPosFromBoardPos(x, floor));
      levelItems[{x, floor++}] = tile;
    }
  }
}

}  // namespace fb
