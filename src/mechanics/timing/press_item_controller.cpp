/*
 * An attempt is a pending `EndWait` call. `pressIsWin` decides whether a release or the end of the
 * wait solves the item, and the other one goes to `FailAttempt`, which schedules `ResetItem` and
 * so the next attempt.
 */
#include "mechanics/timing/press_item_controller.h"

#include "mechanics/common/refusal.h"

namespace fb {

void PressItemController::OnPress() {
  if (!pressIsWin) return FailAttempt();
  if (missed_) return;
  // The exchange yields the old flag, so a second release does not report the solution again.
  if (!std::exchange(isCheck, true)) BaseItemController::OnEndTouchItem();
}

void PressItemController::EndWait() {
  if (pressIsWin) return FailAttempt();
  isCheck = true;
  BaseItemController::OnEndTouchItem();
}

void PressItemController::ResetItem() {
  isCheck = !pressIsWin;
  missed_ = false;
  PlayEffects(resetEffect);
  BeginWait();
}

void PressItemController::OnStartTouchItem(Vec2 pos) {
  if (missed_) {
    SayNo(tween(), object());
    return;
  }
  BaseItemController::OnStartTouchItem(pos);
  PlayEffects(checkEffect);
  // The wait ends at the touch, so a finger held down beyond `timeWait` is not late.
  CancelCalls();  // a pending reset too: it would undo this press
}

void PressItemController::Start() {
  isCheck = !pressIsWin;
  if (timeWait > 0) BeginWait();
}

void PressItemController::BeginWait() {
  CallLater("EndWait", timeWait, [this] { EndWait(); });
}

void PressItemController::FailAttempt() {
  isCheck = false;
  // Stays false where pressing loses: there a touch in the pause cancels the reset, and its
  // release starts the pause over.
  missed_ = pressIsWin;
  PlayEffects(wrongEffect);
  CancelCalls();  // another finger's release may have begun the next attempt
  CallLater("ResetItem", timeWaitReset, [this] { ResetItem(); });
}

}  // namespace fb
