/*
 * Checks a dragged item against the slots under its position. ItsSlot answers for both the sign
 * shown during a drag and the placing on release. A release over nothing sends the item home
 * quietly, and one over something that is not its slot is refused with an effect or a sound. A
 * cancelled touch puts an unsolved item back without trying to place it.
 */
#include "mechanics/drag_slots/move_in_check_item_controller.h"

#include "runtime/win_positions/win_pos_check.h"

namespace fb {
namespace {

constexpr float kReturnSeconds = 0.5f;

}  // namespace

void MoveInCheckItemController::Start() {
  DraggableItem::Start();
  SetShown(overSign, false);
}

void MoveInCheckItemController::OnDragItem(Vec2 pos) {
  DraggableItem::OnDragItem(pos);
  if (overSign) overSign->SetShown(!isCheck && ItsSlot(physics().AtPoint(object().position(), checkMask)));
}

void MoveInCheckItemController::OnStartTouchItem(Vec2 pos) {
  returnTween.Kill();
  DraggableItem::OnStartTouchItem(pos);
}

void MoveInCheckItemController::OnEndTouchItem() {
  SetShown(overSign, false);
  const Hits hits = physics().AtPoint(object().position(), checkMask);
  if (hits.empty()) {
    MoveHome(kReturnSeconds);
  } else if (isCheck) {
    Vibrate();
  } else if (!TryPlace(hits)) {
    PlayEffect(wrongEffect);
    RefuseAndReturn(kReturnSeconds,
                    wrongEffect ? SoundId{} : SoundManager::kWrong);  // its own sound, if it has one
  }
  DraggableItem::OnEndTouchItem();
}

void MoveInCheckItemController::OnCancelTouchItem() {
  SetShown(overSign, false);
  if (!isCheck) PutBack();
}

Collider* MoveInCheckItemController::ItsSlot(const Hits& hits) const {
  // An item that is not isRight matches no slot, so it never lights the sign and is refused
  // wherever it hits one.
  if (!isRight) return nullptr;
  for (Collider* hit : hits) {
    const auto* slot = hit->Get<WinPosCheck>();
    if (slot && slot->posId == itemId) return hit;
  }
  return nullptr;
}

bool MoveInCheckItemController::TryPlace(const Hits& hits) {
  if (Collider* hit = ItsSlot(hits)) {
    // Not null: ItsSlot returns only colliders that carry a WinPosCheck.
    const auto* slot = hit->Get<WinPosCheck>();
    // Disabled, the collider drops out of later point queries, so no second item can settle in
    // this slot.
    hit->SetEnabled(false);
    returnTween.Kill();  // another finger's release may have sent it home
    object().SetPosition(slot->object().position());
    PlayEffect(rightEffect);
    PlaySound(checkedSFX);
    isCheck = true;
    return true;
  }
  return false;
}

}  // namespace fb
