/*
 * Places an item in a slot, either as the scene starts or on release. Both go through TryPlace,
 * which sets isCheck and counts the item in at the slot; from then on drags and cancels from other
 * fingers change nothing. A release that finds no room ends in OnEndTouch, which restores the
 * sibling index saved by Start.
 */
#include "mechanics/drag_slots/multi_sort_in_item_controller.h"

namespace fb {

void MultiSortInItemController::OnStartTouchItem(Vec2 pos) {
  LooseItem::OnStartTouchItem(pos);
  if (std::exchange(isCheck, false)) {
    // Undoes the AddStep of TryPlace.
    if (checkedCollider) checkedCollider->RemoveStep();
    PlaySound(moveOutSFX);
  }
  PickUp(kHeldScale);
}

void MultiSortInItemController::OnDragItem(Vec2 pos) {
  if (!isCheck) LooseItem::OnDragItem(pos);  // another finger may have placed it
}

void MultiSortInItemController::OnEndTouchItem() {
  PlaySound(dropSFX);
  if (isCheck) {
    Vibrate();
  } else if (!TryPlace()) {
    OnEndTouch(OverWrongSlot(checkMask));
  }
  if (isScale) ScaleTo(1);
  LooseItem::OnEndTouchItem();
}

void MultiSortInItemController::OnCancelTouchItem() {
  if (!isCheck) LooseItem::OnCancelTouchItem();
}

void MultiSortInItemController::Validate(Checker& check) const {
  LooseItem::Validate(check);
  check.Set(checkMask);
}

void MultiSortInItemController::Start() {
  LooseItem::Start();
  curIndex = object().siblingIndex();
  // curIndex is saved first, since placing changes the sibling index.
  if (!isCheck) TryPlace();
}

bool MultiSortInItemController::TryPlace() {
  MultiWinPosCheck* slot = FindSlot<MultiWinPosCheck>(checkMask).first;
  // With three entries in winPos, the ids 0 to 2 find a place and 3 means that the slot is full.
  if (!slot || slot->GetCurId() >= std::ssize(slot->winPos)) return false;
  const Object& place = slot->GetTargetPos();
  isCheck = true;
  checkedCollider = slot;
  slot->AddStep();

  returnTween.Kill();  // the turn of a quick drag would go on and spoil the place's angle
  object().SetPosition(place.position());
  object().SetAngle(place.angle());
  SetTouchable(false);
  if (checkParent) object().SetParent(*checkParent);
  object().SetSiblingIndex(slot->GetCurId());
  return true;
}

void MultiSortInItemController::OnEndTouch(bool overWrongSlot) {
  StopEffect(touchEffect);
  LooseItem::OnEndTouch(overWrongSlot);
  const auto restoreOrder = [this] { object().SetSiblingIndex(curIndex); };
  // An item that glides back keeps its raised order until it arrives; otherwise the order is
  // restored at once.
  if (endTouchActionType == EndTouchActionType::ReturnToOrigin) {
    returnTween.OnComplete(restoreOrder);
  } else {
    restoreOrder();
  }
}

}  // namespace fb
