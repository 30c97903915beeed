/*
 * Runs a dial through a shuffled list of questions. A grab cancels any judgement still waiting, a
 * drag turns the dial, and letting go schedules the judgement, which either shows the wrong mark
 * or ticks the answer and schedules the next question. The two delayed calls are known by name,
 * and a new grab settles both before it measures the dial.
 */
#include "mechanics/rotate/safe_item_controller.h"

#include <cmath>
#include <utility>

#include "mechanics/common/refusal.h"
#include "runtime/input_controller.h"

namespace fb {
namespace {

constexpr float kLeastMove = 0.05f;
constexpr float kNudgeDegrees = 7;  // a tapped dial swings this far each way
constexpr float kNudgeSeconds = 0.35f;

}  // namespace

void SafeItemController::CheckWinLose() {
  if (isCheck) return;
  const float answer = targetRotate[question];
  // The limit itself is wrong: with an answer of 90 and a tolerance of 5, 94.9 passes and 95
  // fails.
  if (std::abs(answer - rotateTarget->angle()) >= extraCheck) {
    if (lifeController) lifeController->RemoveHeart();
    return wrongObject->Show();
  }
  rotateTarget->SetAngle(answer);
  // With three questions, the first two right answers lead to another question and the third
  // solves the item.
  if (++curStep < std::ssize(mathSprites)) {
    rightObject->Show();
    return CallLater("NextQuestion", kTickSeconds, [this] { NextQuestion(); });
  }
  isCheck = true;
  CheckWin();
}

void SafeItemController::OnStartTouchItem(Vec2 pos) {
  const InputController& input = *InputController::Ins;
  // A cancelled touch leaves finger_ set, so the input is asked whether that finger still holds
  // the dial.
  if (finger_ && input.Holds(*finger_, *this)) return;
  finger_ = input.finger();
  turned_ = false;
  MoveOn();
  TurningItem::OnStartTouchItem(pos);
  CancelCalls("CheckWinLose");
  // Keeps the dial from jumping to the finger. With the dial at 30 and the finger at 50 this is
  // -20; a drag to 60 then gives 30 + 30 - 20 = 40, the same 10 degrees the finger went.
  angleDiffrent = -TurnTowards(pos);
  prePos = pos;
}

void SafeItemController::OnDragItem(Vec2 pos) {
  if (finger_ != InputController::Ins->finger() || !FingerMoved(pos, kLeastMove)) return;
  if (!std::exchange(turned_, true)) HideMarks();
  rotateTarget->SetAngle(rotateTarget->angle() + TurnTowards(pos) + angleDiffrent);
}

void SafeItemController::OnEndTouchItem() {
  if (finger_ != InputController::Ins->finger()) return;
  finger_.reset();
  if (turned_) {
    CallLater("CheckWinLose", timeWaitCheck, [this] { CheckWinLose(); });
  } else {
    Nudge();
  }
  TurningItem::OnEndTouchItem();
}

void SafeItemController::Validate(Checker& check) const {
  check.NotEmpty(mathSprites);
  check.SameLength(mathSprites, targetRotate);
  check.Positive(extraCheck);
}

void SafeItemController::Start() {
  step = Deck(targetRotate.size(), random());
  AskNext();
  HideMarks();
}

void SafeItemController::AskNext() {
  question = step.Draw();
  mathImage->sprite = mathSprites[question];
  mathImage->SetNativeSize();
}

void SafeItemController::Nudge() {
  PlaySound(moveSFX);
  Wobble(tween(), *rotateTarget, kNudgeDegrees, 1, kNudgeSeconds);
}

void SafeItemController::MoveOn() {
  // Without a waiting call there is nothing to bring forward, and drawing anyway would skip the
  // question on show.
  if (!HasCall("NextQuestion")) return;
  CancelCalls("NextQuestion");
  NextQuestion();
}

void SafeItemController::NextQuestion() {
  AskNext();
  rightObject->Hide();
}

void SafeItemController::HideMarks() {
  wrongObject->Hide();
  rightObject->Hide();
}

}  // namespace fb
