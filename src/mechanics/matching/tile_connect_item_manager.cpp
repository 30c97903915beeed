/*
 * Removes two equal tiles when a path of empty cells joins them. OnItemSelect keeps one tile
 * selected and tests the next tap against it; a match empties both cells at once, draws the path
 * and leaves the hiding to ConnectEffectIE. Until that routine is done, isAnimRuning turns taps
 * away, which keeps curSelectItem and linePoint unchanged for it.
 */
#include "mechanics/matching/tile_connect_item_manager.h"

namespace fb {

void TileConnectItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  if (manager) manager->OnItemSelect(*this);
}

void TileConnectItemManager::OnItemSelect(TileConnectItemController& item) {
  if (isAnimRuning) return;
  TileConnectItemController* selected = curSelectItem;
  if (selected) selected->OnDeselect();
  if (selected == &item) {
    curSelectItem = nullptr;
  } else if (selected && selected->ItemType() == item.ItemType() &&
             CheckCanConnect(selected->CurPos(), item.CurPos())) {
    isAnimRuning = true;
    DrawLine();
    selected->OnCollect();
    item.OnCollect();
    PlaySound(checkedSFX);
    StartRoutine(ConnectEffectIE(&item));
  } else {
    curSelectItem = &item;
    item.OnSelect();
  }
}

connect::Occupied TileConnectItemManager::occupied() const {
  connect::Occupied board(levelItems.size());
  for (Vec2i cell : board.Cells()) board[cell] = levelItems[cell] != nullptr;
  return board;
}

void TileConnectItemManager::Validate(Checker& check) const {
  TileBoard::Validate(check);
  // Two turns make four points, and so three segments.
  check.AtLeast(line, 3);
  const auto paired = [this](ItemType type) { return std::ranges::count(level, type) % 2 == 0; };
  check.That(std::ranges::all_of(level, paired), level, "needs an even number of each animal");
}

void TileConnectItemManager::Start() {
  Build(*this, 1);
  SetShown(line, false);
}

// OnItemSelect asks this last, once the types match, because a found path already changes the
// board. linePoint must be empty on entry, or old points would pass for a path.
bool TileConnectItemManager::CheckCanConnect(Vec2i item1, Vec2i item2) {
  for (Vec2i cell : connect::FindPath(occupied(), item1, item2)) {
    linePoint.push_back(GetCanvasPosFromBoardPos(cell.x, cell.y));
  }
  if (linePoint.empty()) return false;
  levelItems[item1] = levelItems[item2] = nullptr;
  return true;
}

void TileConnectItemManager::DrawLine() {
  constexpr float kWidth = 10;
  for (size_t i = 0; i + 1 < linePoint.size(); ++i) {
    const Vec2 from = linePoint[i], to = linePoint[i + 1], span = glm::abs(to - from);
    line[i]->Show();
    line[i]->SetAnchoredPosition((from + to) / 2.f);
    // A vertical segment from (0, 0) to (0, 80) is placed at (0, 40) with a size of 10 by 80.
    line[i]->SetSize(span.x < 0.1f ? Vec2(kWidth, span.y) : Vec2(span.x, kWidth));
  }
}

Routine TileConnectItemManager::ConnectEffectIE(Ref<TileConnectItemController> item) {
  co_await Seconds(0.5f);
  std::exchange(curSelectItem, nullptr)->object().Hide();
  item->object().Hide();
  SetShown(line, false);
  linePoint.clear();
  isAnimRuning = false;
  CountCleared(2);
}

}  // namespace fb
