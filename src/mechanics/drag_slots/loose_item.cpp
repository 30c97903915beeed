#include "mechanics/drag_slots/loose_item.h"

namespace fb {

using enum EndTouchActionType;

void LooseItem::Validate(Checker& check) const {
  if (endTouchActionType == Drop) check.Set(rigidbody);
  if (endTouchActionType == ReturnToTargetPos) check.Set(targetReturnPos);
}

void LooseItem::PickUp(float heldScale) {
  PlayEffect(touchEffect);
  if (endTouchActionType == Drop) {
    rigidbody->isKinematic = true;
    rigidbody->simulated = false;
    rigidbody->Halt();
  }
  if (endTouchActionType != ReturnToTargetPos) TurnTo(rightRotate);
  object().SetAsLastSibling();
  if (isScale) GrowTo(heldScale);
}

void LooseItem::StopReturning() { wayHome_.Kill(); }

void LooseItem::OnEndTouch() {
  switch (endTouchActionType) {
    case ReturnToOrigin:
      wayHome_ = ReturnHome(0.5f);
      break;
    case Drop:
      rigidbody->isKinematic = false;
      rigidbody->simulated = true;
      [[fallthrough]];
    case Stay:
      TurnTo(startRotate);
      break;
    case ReturnToTargetPos:
      object().SetPosition(targetReturnPos->position());
      break;
  }
}

}  // namespace fb
