/*
 * Shows a probe under the finger and counts hold time only in drag frames when checkPos is over
 * something in checkMask. A passed step starts its effects, and it is their completion, not the
 * passing itself, that solves the item after the last step. That may come after the finger has
 * lifted, so held_ records whether a release is still to follow.
 */
#include "mechanics/hold/hold_show_item_controller.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "services/vibrate_manager.h"

namespace fb {

void HoldShowItemController::OnStartTouchItem(Vec2 pos) {
  SteppedHold::OnStartTouchItem(pos);
  held_ = true;
  holdSource.Play(*this, holdSFX);
  moveObject->SetPosition(pos);
  moveObject->Show();
  PlayEffects(listHoldEffects, curStep);
}

void HoldShowItemController::OnDragItem(Vec2 pos) {
  moveObject->SetPosition(pos);
  if (isCheck || physics().AtPoint(checkPos->position(), checkMask).empty()) return;
  if (HoldFrame()) PassStep(curStep - 1);
}

void HoldShowItemController::OnEndTouchItem() {
  OnCancelTouchItem();
  SteppedHold::OnEndTouchItem();
}

void HoldShowItemController::OnCancelTouchItem() {
  held_ = false;
  holdSource.Stop();
  moveObject->Hide();
  StopEffects(listHoldEffects, curStep);
}

void HoldShowItemController::Validate(Checker& check) const {
  SteppedHold::Validate(check);
  check.Set(checkMask);
  // With no hold times this wraps to the largest size_t, so the comparison below fails and the
  // list is not indexed.
  const size_t last = holdTime.size() - 1;
  const auto completes = [](const BaseGameplayEffectController* effect) { return effect->Completes(); };
  check.That(last < listPassStepEffects.size() &&
                 std::ranges::any_of(listPassStepEffects[last].ListEffect, completes),
             listPassStepEffects, "needs an effect that completes for the last step");
}

void HoldShowItemController::PassStep(int passed) {
  PlaySound(checkedSFX);
  Vibrate();
  if (passed >= std::ssize(listPassStepEffects)) return;
  for (BaseGameplayEffectController* effect : listPassStepEffects[passed].ListEffect) {
    PlayEffectThen(effect, WhileAlive([this] { OnPassEffectComplete(); }));
  }
  // With one hold list, passing step 0 makes curStep 1, so those effects play on.
  if (curStep < std::ssize(listHoldEffects)) StopEffects(listHoldEffects, passed);
}

void HoldShowItemController::OnPassEffectComplete() {
  // Later completions stop here, so the item is finished once.
  if (isCheck || !AllStepsPassed()) return;
  Finish();
  if (!held_) CheckWin();  // the release has come and gone, and there can be no other
}

}  // namespace fb
