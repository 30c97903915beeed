#include "mechanics/grid_boards/unblock_item_manager.h"

#include "runtime/game_manager.h"
#include "runtime/input_controller.h"

namespace fb {
namespace {

/// How many free cells follow `from` in the direction of `step`.
int FreeRun(const Grid<bool>& map, Vec2i from, Vec2i step) {
  int run = 0;
  for (Vec2i cell = from + step; map.Contains(cell) && !map[cell]; cell += step) ++run;
  return run;
}

}  // namespace

void UnblockItemController::SetPos(Vec2i pos, Vec2 canvasPos) {
  curPos = pos;
  object().SetAnchoredPosition(canvasPos);
}

void UnblockItemController::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  if (!isCheck) moveLimit = manager->OnItemTouch(*this);
}

void UnblockItemController::OnDragItem(Vec2 pos) {
  if (!manager->Holds(*this)) return;
  Vec2 place = object().anchoredPosition();
  object().SetPosition(Carried(pos));
  Along(place, moveWay) = Clamp(Along(object().anchoredPosition(), moveWay), moveLimit);
  object().SetAnchoredPosition(place);
}

void UnblockItemController::OnEndTouchItem() {
  if (!manager->Holds(*this)) return;
  isCheck = manager->OnItemEndTouch(*this, object().anchoredPosition()) && isRight;
  if (!isCheck) return;
  InputController::Ins->SetIsPlaying(false);
  tween()
      .AnchoredMove(object(), object().anchoredPosition() + manager->WinMoveExtra, 0.5f)
      .Linear()
      .OnComplete([this] {
        DraggableItem::OnEndTouchItem();
        InputController::Ins->SetIsPlaying(GameManager::Ins->playing());  // the level may have more steps
      });
}

void UnblockItemController::Validate(Checker& check) const {
  check.That(type == 2 || type == 3, type, "must be 2 or 3");
  check.That(std::ranges::count(manager->unblockItems, this) == 1, manager, "must list this block once");
}

Vec2 UnblockItemManager::OnItemTouch(UnblockItemController& item) {
  if (held_ && held_ != &item) OnItemEndTouch(*held_, held_->object().anchoredPosition());
  held_ = &item;
  const Vec2i step = item.step(), last = item.curPos + step * (item.type - 1);
  return {Along(CenterAt(item, item.curPos - step * FreeRun(map, item.curPos, -step)), item.moveWay),
          Along(CenterAt(item, item.curPos + step * FreeRun(map, last, step)), item.moveWay)};
}

bool UnblockItemManager::OnItemEndTouch(UnblockItemController& item, Vec2 canvasPos) {
  held_ = nullptr;
  Mark(item, false);
  Place(item, GetPosFromCanvasPos(canvasPos, item.moveWay, item.type));
  return item.curPos == winPos;
}

Vec2i UnblockItemManager::GetPosFromCanvasPos(Vec2 canvasPos, MoveWay dir, int type) const {
  return MapBoard::GetPosFromCanvasPos(canvasPos - ToCenter(dir, type) * mapOffset);
}

void UnblockItemManager::Validate(Checker& check) const {
  MapBoard::Validate(check);
  std::vector<Vec2i> taken;
  for (const UnblockItemController* block : unblockItems) {
    for (int i = 0; i < std::min(block->type, 3); ++i) taken.push_back(block->curPos + block->step() * i);
  }
  const auto alone = [&](Vec2i cell) { return OnBoard(cell) && std::ranges::count(taken, cell) == 1; };
  check.That(std::ranges::all_of(taken, alone), unblockItems, "must lie on the board without overlapping");
}

void UnblockItemManager::Start() {
  map = Grid<bool>(mapSize);
  for (UnblockItemController* block : unblockItems) Place(*block, block->curPos);
}

Vec2 UnblockItemManager::ToCenter(MoveWay dir, int type) {
  Vec2 shift{0};
  Along(shift, dir) = (type - 1) / 2.f;
  return shift;
}

Vec2 UnblockItemManager::CenterAt(const UnblockItemController& item, Vec2i first) const {
  return GetCanvasPosFromPos(Vec2(first) + ToCenter(item.moveWay, item.type));
}

void UnblockItemManager::Mark(const UnblockItemController& item, bool occupied) {
  for (int i = 0; i < item.type; ++i) map[item.curPos + item.step() * i] = occupied;
}

void UnblockItemManager::Place(UnblockItemController& item, Vec2i first) {
  item.SetPos(first, CenterAt(item, first));
  Mark(item, true);
}

}  // namespace fb
