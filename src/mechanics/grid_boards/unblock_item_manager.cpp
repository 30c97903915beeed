#include "mechanics/grid_boards/unblock_item_manager.h"

#include "runtime/game_manager.h"
#include "runtime/input_controller.h"
#include "services/sound_manager.h"

namespace fb {
namespace {

/// How many free cells follow `from` in the direction of `step`.
int FreeRun(const Grid<bool>& map, Vec2i from, Vec2i step) {
  int run = 0;
  for (Vec2i cell = from + step; map.Contains(cell) && !map[cell]; cell += step) ++run;
  return run;
}

/// Pushed past where it can go, a held block still gives, up to this many canvas units, enough to be seen
/// leaning on what stops it.
constexpr float kGive = 28;
/// The push, in canvas units, over which the give grows to about two thirds of that.
constexpr float kGiveFalloff = 40;
/// A push this far past the stop bumps what is in the way.
constexpr float kBumpAt = 24;
/// How far, in canvas units, a bumped block is knocked out of its cell before it springs back.
constexpr float kKnock = 16;

float Give(float push) { return std::copysign(kGive * (1 - std::exp(-std::abs(push) / kGiveFalloff)), push); }

}  // namespace

void UnblockItemController::SetPos(Vec2i pos, Vec2 canvasPos) {
  curPos = pos;
  object().SetAnchoredPosition(canvasPos);
}

void UnblockItemController::Knock(Vec2 by) {
  StopKnock();
  knockedFrom_ = object().anchoredPosition();
  knock_ = tween()
               .Sequence()
               .Append(tween().AnchoredMove(object(), knockedFrom_ + by, 0.08f).Linear())
               .Append(tween().AnchoredMove(object(), knockedFrom_, 0.45f).SetEase(Ease::OutBack));
}

void UnblockItemController::StopKnock() {
  if (!knock_.alive()) return;
  knock_.Kill();
  object().SetAnchoredPosition(knockedFrom_);
}

void UnblockItemController::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  if (isCheck) return;
  StopKnock();
  moveLimit = manager->OnItemTouch(*this);
  lane_ = object().anchoredPosition();
  leaning_ = 0;
}

void UnblockItemController::OnDragItem(Vec2 pos) {
  if (!manager->Holds(*this)) return;
  object().SetPosition(Carried(pos));
  const Vec2 wanted = object().anchoredPosition();
  const MoveWay across = moveWay == MoveWay::X ? MoveWay::Y : MoveWay::X;
  // It keeps to its lane and between its stops, but leans a little towards a finger that pulls beyond them,
  // so that a push against a block in the way reads as one.
  const float along = Along(wanted, moveWay), stop = Clamp(along, moveLimit);
  Vec2 place = lane_;
  Along(place, moveWay) = stop + Give(along - stop);
  Along(place, across) += Give(Along(wanted, across) - Along(lane_, across)) / 2;
  object().SetAnchoredPosition(place);
  const int leaning = along - stop > kBumpAt ? 1 : along - stop < -kBumpAt ? -1 : 0;
  if (leaning != 0 && leaning != leaning_) manager->Bump(*this, leaning);
  leaning_ = leaning;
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

void UnblockItemController::OnCancelTouchItem() {
  // Settles on the cell it was let go over, even the way out: only a release lets it go.
  if (manager->Holds(*this)) manager->OnItemEndTouch(*this, object().anchoredPosition());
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

void UnblockItemManager::Bump(const UnblockItemController& item, int heading) {
  PlaySound(bumpSFX);
  const Vec2i step = item.step() * heading;
  const Vec2i end = heading > 0 ? item.curPos + item.step() * (item.type - 1) : item.curPos;
  const Vec2i cell = end + step * (FreeRun(map, end, step) + 1);
  if (!map.Contains(cell)) return;  // the bank
  for (UnblockItemController* block : unblockItems) {
    for (int i = 0; i < block->type; ++i) {
      if (block != &item && block->curPos + block->step() * i == cell)
        return block->Knock(Vec2(step) * kKnock);
    }
  }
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
