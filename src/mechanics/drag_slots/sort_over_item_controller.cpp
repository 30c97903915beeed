/*
 * Reorders a row of items while one of them is dragged along it. Start gives each item the place
 * that matches its position, and a drag swaps ItemPos with a neighbour as soon as it has passed
 * it, so each place keeps one owner. Only the neighbour glides at that moment; the held item
 * follows the finger until Settle has the manager judge the row and send every item to its place.
 */
#include "mechanics/drag_slots/sort_over_item_controller.h"

#include "engine/physics/physics.h"
#include "mechanics/common/refusal.h"

namespace fb {
namespace {

constexpr float kGlideSeconds = 0.2f;
/// A picked item stands a little proud of its row until it is let go, so that even a tap shows.
constexpr float kLiftScale = 1.12f;
constexpr float kLiftSeconds = 0.08f;
constexpr float kSettleSeconds = 0.25f;
/// Less than this from where it was picked up, in world units, and it was struck rather than moved: it rings.
constexpr float kStruck = 0.1f;

}  // namespace

void SortOverItemManager::OnEndMove() {
  for (SortOverItemController* item : items) {
    item->isCheck = item->itemId == item->ItemPos;
    item->MoveToPos(GetMoveToPos(item->ItemPos));
  }
}

void SortOverItemManager::Validate(Checker& check) const {
  check.NotEmpty(items);
  check.SameLength(items, sortPos);
  for (int place = 0; place < std::ssize(sortPos); ++place) {
    // With as many items as places, this leaves no room for other ids: three places need exactly
    // 0, 1 and 2.
    check.That(std::ranges::count(items, place, &SortOverItemController::ItemId) == 1, items,
               "need exactly one with the itemId " + std::to_string(place));
  }
}

void SortOverItemManager::Start() {
  // The list may be in any order in the level; afterwards an item's index in it is its starting
  // place.
  std::ranges::stable_sort(items, {}, [this](const SortOverItemController* item) {
    return Along(item->object().position(), moveWay);
  });
  for (int i = 0; i < std::ssize(items); ++i) items[i]->ItemPos = i;
}

void SortOverItemController::MoveToPos(Vec2 pos) {
  moveTween = tween().Move(object(), pos, kGlideSeconds).Unscaled();
}

void SortOverItemController::OnStartTouchItem(Vec2 pos) {
  // A glide from the last swap or release would otherwise fight the finger.
  moveTween.Kill();
  DraggableItem::OnStartTouchItem(pos);
  object().SetAsLastSibling();
  pickedAt_ = object().position();
  scaleTween = tween().Scale(object(), kLiftScale, kLiftSeconds).SetEase(Ease::OutQuad);
}

void SortOverItemController::OnDragItem(Vec2 pos) {
  Vec2 to = object().position();
  // Only the coordinate along the row changes, so the item cannot leave its line.
  Along(to, moveWay) = Clamp(Along(Carried(pos), moveWay), moveLimit);
  object().SetPosition(to);

  for (auto* neighbour : physics().AtPoint(to, checkItemMask).All<SortOverItemController>()) {
    if (neighbour == this || neighbour->manager.get() != manager.get()) continue;
    if (HasPassed(*neighbour)) {
      // If the item of place 1 passes that of place 2, it now owns 2 and the neighbour glides to
      // 1.
      std::swap(ItemPos, neighbour->ItemPos);
      neighbour->MoveToPos(manager->GetMoveToPos(neighbour->ItemPos));
    }
    // The first neighbour of this row ends the search, passed or not, so one call swaps at most
    // once.
    return;
  }
}

void SortOverItemController::OnEndTouchItem() {
  if (distance(object().position(), pickedAt_) < kStruck) Wobble(tween(), object(), 10, 3);
  PlaySound(checkedSFX);
  Settle();
  DraggableItem::OnEndTouchItem();
}

void SortOverItemController::OnCancelTouchItem() { Settle(); }  // the order made so far stands

void SortOverItemController::Settle() {
  scaleTween = tween().Scale(object(), 1, kSettleSeconds).SetEase(Ease::OutBack);
  manager->OnEndMove();
}

void SortOverItemController::Validate(Checker& check) const {
  check.Set(checkItemMask);
  check.That(moveLimit.x < moveLimit.y, moveLimit, "must leave room to move");
}

bool SortOverItemController::HasPassed(const SortOverItemController& neighbour) const {
  // Held at 2.1 in place 1, with the neighbour of place 2 at 2.0, ahead is 0.1 and it has passed.
  // After the swap the neighbour has the lower place, 0.1 is not below 0, and they do not swap
  // straight back.
  const float ahead = Along(object().position() - neighbour.object().position(), moveWay);
  return neighbour.ItemPos < ItemPos ? ahead < 0 : ahead > 0;
}

}  // namespace fb
