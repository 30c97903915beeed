/*
 * Holds the pick-up and release steps shared by loose items, with endTouchActionType choosing
 * among them. What PickUp changes, OnEndTouch has to undo for that same type, apart from the
 * scale, which its callers restore.
 */
#include "mechanics/drag_slots/loose_item.h"

#include "mechanics/common/refusal.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

using enum EndTouchActionType;

void LooseItem::Validate(Checker& check) const {
  if (endTouchActionType == Drop) check.Set(rigidbody);
  if (endTouchActionType == ReturnToTargetPos) check.Set(targetReturnPos);
}

void LooseItem::PickUp(float heldScale) {
  PlayEffect(touchEffect);
  if (endTouchActionType == Drop) {
    // Out of the simulation, the body cannot fall or be pushed while the finger sets its position.
    rigidbody->isKinematic = true;
    rigidbody->simulated = false;
    rigidbody->Halt();
  }
  // The release for ReturnToTargetPos only sets a position and would leave the item turned.
  if (endTouchActionType != ReturnToTargetPos) TurnTo(rightRotate);
  object().SetAsLastSibling();
  if (isScale) GrowTo(heldScale);
}

void LooseItem::OnCancelTouchItem() {
  StopEffect(touchEffect);
  if (isScale) ScaleTo(startScale);
  OnEndTouch();
}

void LooseItem::StopReturning() { wayHome_.Kill(); }

bool LooseItem::OverWrongSlot(LayerMask layers) const {
  for (Collider* hit : physics().AtPoint(object().position(), layers)) {
    // One slot with another id is enough, even if the item's own slot lies there too.
    if (const auto* slot = hit->Get<WinPosCheck>(); slot && slot->posId != itemId) return true;
  }
  return false;
}

void LooseItem::OnEndTouch(bool overWrongSlot) {
  switch (endTouchActionType) {
    case ReturnToOrigin:
      wayHome_ = overWrongSlot ? RefuseAndReturn(0.5f) : ReturnHome(0.5f);
      break;
    case Drop:
      rigidbody->isKinematic = false;
      rigidbody->simulated = true;
      [[fallthrough]];
    case Stay:
      if (overWrongSlot) SayNo(tween(), object());
      TurnTo(startRotate);
      break;
    case ReturnToTargetPos:
      object().SetPosition(targetReturnPos->position());
      break;
  }
}

}  // namespace fb
