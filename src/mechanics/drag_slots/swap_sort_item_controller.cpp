/*
 * Exchanges the places of two items when one is dropped on the other. A touch saves the item's
 * place in prePos and sets lifted_, which later events must find set to act, so each lift ends
 * once, by a drop, a cancel or a partner's swap. Drop moves both items, and each is then judged by
 * the slot under it.
 */
#include "mechanics/drag_slots/swap_sort_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {
namespace {

constexpr float kStartProbeRadius = 0.1f;

}  // namespace

void SwapSortItemController::SwapPos(Vec2 pos) {
  lifted_ = false;
  const WinPosCheck* slot = SlotAt(pos);
  object().SetPosition(slot ? slot->object().position() : pos);
  Judge(slot);
}

void SwapSortItemController::OnStartTouchItem(Vec2 pos) {
  // Read before lifted_ is set, as Place() would then return the old prePos. A second finger on a
  // lifted item keeps the first one's prePos.
  prePos = Place();
  lifted_ = true;
  DraggableItem::OnStartTouchItem(pos);
  object().SetAsLastSibling();
}

void SwapSortItemController::OnDragItem(Vec2 pos) {
  if (lifted_) DraggableItem::OnDragItem(pos);
}

void SwapSortItemController::OnEndTouchItem() {
  PlaySound(checkedSFX);
  if (std::exchange(lifted_, false)) Drop();
  DraggableItem::OnEndTouchItem();
}

void SwapSortItemController::OnCancelTouchItem() {
  if (std::exchange(lifted_, false)) object().SetPosition(prePos);
}

void SwapSortItemController::Start() {
  const auto* slot =
      physics().InCircle(checkPos->position(), kStartProbeRadius, checkMask).OnFirst<WinPosCheck>();
  if (slot && slot->posId == itemId) isCheck = true;
}

void SwapSortItemController::Drop() {
  const Vec2 dropPoint = checkPos->position();
  const Hits hits = physics().AtPoint(dropPoint, otherCheckMask);
  // Nothing at all under the point: it goes back, and isCheck stays as it was.
  if (hits.empty()) return object().SetPosition(prePos);

  std::vector<SwapSortItemController*> others = hits.All<SwapSortItemController>();
  std::erase(others, this);
  if (others.empty()) return SwapPos(prePos);

  SwapSortItemController& partner = *others.front();
  // A partner in another finger's hand is not over the slot that it gives up.
  const Vec2 judgedAt = partner.lifted_ ? partner.prePos : dropPoint;
  // This item has to move first. Going from 0 to a partner at 2, it reads 2 and the partner then
  // takes 0; the other way round, both would end at 0.
  object().SetPosition(partner.Place());
  partner.SwapPos(prePos);
  Judge(SlotAt(judgedAt));
}

const WinPosCheck* SwapSortItemController::SlotAt(Vec2 point) const {
  return physics().AtPoint(point, checkMask).OnFirst<WinPosCheck>();
}

void SwapSortItemController::Judge(const WinPosCheck* slot) {
  isCheck = slot && slot->posId == itemId;
  if (isCheck) Vibrate();
}

}  // namespace fb
