/*
 * Solves an item once it has been held through its timed steps, playing and stopping effects on
 * the way. HoldRemoveItemController builds on that by watching isCheck change within the base
 * call.
 */
#include "mechanics/hold/hold_item_controller.h"

#include "engine/physics/rigidbody.h"
#include "runtime/level_controller.h"

namespace fb {

void HoldItemController::OnDragItem(Vec2) {
  if (isCheck || !HoldFrame()) return;
  // HoldFrame has already moved curStep on, so the step just passed is one behind.
  const int passed = curStep - 1;
  PlayEffects(listPassStepEffects, passed);
  if (!AllStepsPassed()) return;
  Finish();
  if (Rigidbody* body = Get<Rigidbody>()) body->isKinematic = false;
  StopEffects(listHoldEffects, passed);
}

void HoldItemController::OnEndTouchItem() {
  OnCancelTouchItem();
  SteppedHold::OnEndTouchItem();
}

void HoldItemController::OnCancelTouchItem() { StopEffects(listHoldEffects, curStep); }

void HoldRemoveItemController::OnDragItem(Vec2 pos) {
  if (isCheck) return;
  HoldItemController::OnDragItem(pos);
  // Passed only in the frame that solves the item, so the win position is told once.
  if (!isCheck) return;
  winPosCheck->AddStep();
  object().SetParent(*object().parent()->parent());
}

void HoldRemoveItemController::Validate(Checker& check) const {
  HoldItemController::Validate(check);
  const Object* holder = object().parent();
  check.That(!Get<LevelController>() && !(holder && holder->Get<LevelController>()),
             "needs a parent to come off, other than the level itself");
}

void HoldRemoveItemController::Update() {
  if (isCheck && object().position().y <= minY) object().Hide();
}

}  // namespace fb
