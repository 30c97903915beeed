#include "mechanics/timing/press_item_controller.h"

namespace fb {

void PressItemController::OnPress() {
  if (!pressIsWin) return FailAttempt();
  if (!std::exchange(isCheck, true)) BaseItemController::OnEndTouchItem();
}

void PressItemController::EndWait() {
  if (pressIsWin) return FailAttempt();
  isCheck = true;
  BaseItemController::OnEndTouchItem();
}

void PressItemController::ResetItem() {
  isCheck = !pressIsWin;
  PlayEffects(resetEffect);
  BeginWait();
}

void PressItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  PlayEffects(checkEffect);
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
  PlayEffects(wrongEffect);
  CancelCalls();  // another finger's release may have begun the next attempt
  CallLater("ResetItem", timeWaitReset, [this] { ResetItem(); });
}

}  // namespace fb
