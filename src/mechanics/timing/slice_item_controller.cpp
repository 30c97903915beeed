#include "mechanics/timing/slice_item_controller.h"

#include <fmt/core.h>

#include "engine/slicing/sliceable.h"

namespace fb {
namespace {

/// From the knife to the upper end of its cut, in world units; the lower end is as far.
constexpr Vec2 kReach{0, 10};
// Seconds.
constexpr float kStrokeTime = 0.06f;
constexpr float kReadyAgain = 0.1f;

}  // namespace

void SliceItemController::OnStartTouchItem(Vec2 pos) {
  if (isRuningAnim || numTouch >= numNeed) return;
  isRuningAnim = true;
  BaseItemController::OnStartTouchItem(pos);
  moveTween.Pause();
  const Vec2 top = sliceItem->position() + kReach;
  const auto stroke = [this](float y) { return tween().LocalMoveY(*sliceItem, y, kStrokeTime).Linear(); };
  // This replaces a chop that is still rising, which would send the knife on in the middle of the new one.
  chopTween = tween()
                  .Sequence()
                  .Append(stroke(itemSliceEndPosY).OnComplete([this, top] { CutFrom(top); }))
                  .Append(stroke(itemStartPos.y).OnComplete([this] { EndChop(); }))
                  .InsertCallback(kReadyAgain, [this] { isRuningAnim = false; });
}

void SliceItemController::OnContinue() {
  if (!std::exchange(ranOut_, false) || isCheck) return;  // a last chop may have finished it meanwhile
  chopTween.Kill();
  isRuningAnim = false;
  StartClocks();
}

void SliceItemController::Start() {
  curNumText->text = "0";
  numNeedText->text = "Slides require: " + std::to_string(numNeed + 1);
  StartClocks();
}

void SliceItemController::StartClocks() {
  const auto showTime = [this](int seconds) { timeText->text = fmt::format("00.{:02}", seconds); };
  const auto runOut = [this] {
    StopClocks();
    if (isCheck) return;  // the level may have gone on to another step
    ranOut_ = true;
    OnLose();
  };
  showTime(time);
  sliceItem->SetLocalPosition(itemStartPos);
  countDownTween = tween().Count(time, 0, time, showTime).Linear().OnComplete(runOut);
  moveTween = tween().LocalMove(*sliceItem, itemEndPos, moveTime).Linear().OnComplete(runOut);
}

void SliceItemController::CutFrom(Vec2 top) {
  if (SliceAlong(scene().root(), top, sliceItem->position() - kReach).empty()) return;
  curNumText->text = std::to_string(++numTouch + 1);
}

void SliceItemController::EndChop() {
  if (numTouch < numNeed) return moveTween.Resume();
  StopClocks();  // the clock stops with the last piece
  isCheck = true;
  CheckWin();
}

void SliceItemController::StopClocks() {
  moveTween.Kill();
  countDownTween.Kill();
}

}  // namespace fb
