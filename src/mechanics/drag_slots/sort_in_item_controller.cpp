/*
 * Fits an item into a single slot and lets it be lifted out again. TryPlace turns the slot's
 * collider off and sets isCheck; the next touch reverses both before the drag goes on. Releases
 * and cancels also restore the drawing order saved by Start, and a second finger's events leave a
 * placed item where it is.
 */
#include "mechanics/drag_slots/sort_in_item_controller.h"

#include "runtime/win_positions/win_pos_check.h"

namespace fb {

void SortInItemController::OnStartTouchItem(Vec2 pos) {
  LooseItem::OnStartTouchItem(pos);
  if (std::exchange(isCheck, false)) {
    // While its collider stays off, the slot could not be found by the next drop.
    if (checkedCollider) checkedCollider->SetEnabled(true);
    PlaySound(moveOutSFX);
  }
  PickUp(kHeldScale);
}

void SortInItemController::OnDragItem(Vec2 pos) {
  if (isCheck) return;  // another finger has put it in its slot
  LooseItem::OnDragItem(pos);
  PlayEffect(onHoldEffect);
}

void SortInItemController::OnEndTouchItem() {
  PlaySound(dropSFX);
  StopEffect(onHoldEffect);
  StopEffect(touchEffect);
  if (isCheck) {
    Vibrate();
  } else if (TryPlace()) {
    PlaySound(checkedSFX);
    Vibrate();
  } else {
    OnEndTouch(OverWrongSlot(checkMask));
  }
  if (isScale) ScaleTo(1);
  // Only an item that is both placed and meant to lie under its siblings keeps its new index.
  if (!(isCheck && isSetFirstSibling)) object().SetSiblingIndex(curIndex);
  LooseItem::OnEndTouchItem();
}

void SortInItemController::OnCancelTouchItem() {
  StopEffect(onHoldEffect);
  if (isCheck) return;  // another finger has put it in its slot
  LooseItem::OnCancelTouchItem();
  object().SetSiblingIndex(curIndex);
}

void SortInItemController::Validate(Checker& check) const {
  LooseItem::Validate(check);
  check.Set(checkMask);
}

void SortInItemController::Start() {
  LooseItem::Start();
  curIndex = object().siblingIndex();
  // Only an item placed at the start takes the slot's angle; TryPlace itself sets just the
  // position.
  if (!isCheck && TryPlace()) object().SetAngle(checkedCollider->object().angle());
}

bool SortInItemController::TryPlace() {
  const auto [slot, collider] = FindSlot<WinPosCheck>(checkMask);
  if (!slot) return false;
  checkedCollider = collider;
  collider->SetEnabled(false);
  isCheck = true;
  // A return still under way would pull the item out of the slot again.
  StopReturning();
  object().SetPosition(slot->object().position());
  PlayEffect(checkEffect);
  if (isCheckStopMove) SetTouchable(false);
  if (isSetFirstSibling) object().SetAsFirstSibling();
  return true;
}

}  // namespace fb
