/*
 * Settles an item in a slot that lists its kind, looking at the item's position on release and
 * once at the start. TryPlace does the settling for both and sets isCheck. A release then shrinks
 * the item away, while one that starts in a slot stays visible and takes the slot's angle.
 */
#include "mechanics/drag_slots/drop_in_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {
namespace {

constexpr float kShrinkSeconds = 0.3f;

}  // namespace

void DropInItemController::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  object().SetAsLastSibling();
}

void DropInItemController::OnDragItem(Vec2 pos) {
  if (!isCheck) DraggableItem::OnDragItem(pos);  // another finger may have dropped it in
}

void DropInItemController::OnEndTouchItem() {
  if (isCheck) {
    if (!physics().AtPoint(object().position(), checkMask).empty()) Vibrate();
  } else if (TryPlace()) {
    PlaySound(checkedSFX);
    Vibrate();
    tween().Scale(object(), 0, kShrinkSeconds).Linear();
  }
  DraggableItem::OnEndTouchItem();
}

void DropInItemController::Validate(Checker& check) const {
  check.NotEmpty(checkId);
  check.Set(checkMask);
}

void DropInItemController::Start() {
  if (isCheck) return;
  if (const Object* slot = TryPlace()) object().SetAngle(slot->angle());
}

const Object* DropInItemController::TryPlace() {
  for (const WinPosCheck* slot : physics().AtPoint(object().position(), checkMask).All<WinPosCheck>()) {
    // A slot that does not take the item is passed over, so one lying on top does not hide a
    // fitting one beneath.
    if (std::ranges::count(checkId, slot->posId) == 0) continue;
    isCheck = true;
    object().SetPosition(slot->object().position());
    SetTouchable(false);
    return &slot->object();
  }
  return nullptr;
}

}  // namespace fb
