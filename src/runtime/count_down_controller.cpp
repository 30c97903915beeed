/*
 * Counts a level's seconds down in one held tween, which writes the clock's text and reports the
 * loss when it completes.
 */
#include "runtime/count_down_controller.h"

#include <fmt/core.h>

#include "runtime/game_manager.h"

namespace fb {
namespace {

constexpr float kWinMoveTime = 0.35f;  ///< seconds

}  // namespace

void CountDownController::StartTime() {
  if (!countDownTween.alive()) CountFrom(time);
}

void CountDownController::Start() {
  ShowTime(time);
  if (autoStart) StartTime();
  GameManager::Ins->OnWin.Subscribe(this, [this] {
    if (winMove != Vec2(0))
      tween().AnchoredMove(object(), object().anchoredPosition() + winMove, kWinMoveTime);
  });
}

void CountDownController::CountFrom(int seconds) {
  ShowTime(seconds);
  const auto tick = [this](int left) {
    // A tick that finds play over stops the count, but still shows its own number.
    if (!GameManager::Ins->playing()) countDownTween.Kill();
    ShowTime(left);
  };
  // Duration and starting number are equal and the ease is linear, so 30 falls by one each second.
  countDownTween =
      tween().Count(seconds, 0, seconds, tick).Linear().OnComplete([] { GameManager::Ins->OnLose(); });
}

void CountDownController::ShowTime(int seconds) {
  // 65 seconds read as 1:05.
  timeText->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace fb
