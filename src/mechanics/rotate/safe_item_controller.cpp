#include "mechanics/rotate/safe_item_controller.h"

#include "runtime/input_controller.h"

namespace fb {
namespace {

constexpr float kLeastMove = 0.05f;

}  // namespace

void SafeItemController::CheckWinLose() {
  if (isCheck) return;
  const float answer = targetRotate[question];
  if (std::abs(answer - rotateTarget->angle()) >= extraCheck) {
    if (lifeController) lifeController->RemoveHeart();
    return wrongObject->Show();
  }
  rotateTarget->SetAngle(answer);
  if (++curStep < std::ssize(mathSprites)) {
    AskNext();
    return rightObject->Show();
  }
  isCheck = true;
  CheckWin();
}

void SafeItemController::OnStartTouchItem(Vec2 pos) {
  const InputController& input = *InputController::Ins;
  if (finger_ && input.Holds(*finger_, *this)) return;
  finger_ = input.finger();
  HideMarks();
  TurningItem::OnStartTouchItem(pos);
  CancelCalls();
  angleDiffrent = -TurnTowards(pos);
  prePos = pos;
}

void SafeItemController::OnDragItem(Vec2 pos) {
  if (finger_ != InputController::Ins->finger() || !FingerMoved(pos, kLeastMove)) return;
  rotateTarget->SetAngle(rotateTarget->angle() + TurnTowards(pos) + angleDiffrent);
}

void SafeItemController::OnEndTouchItem() {
  if (finger_ != InputController::Ins->finger()) return;
  finger_.reset();
  CallLater("CheckWinLose", timeWaitCheck, [this] { CheckWinLose(); });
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

void SafeItemController::HideMarks() {
  wrongObject->Hide();
  rightObject->Hide();
}

}  // namespace fb
