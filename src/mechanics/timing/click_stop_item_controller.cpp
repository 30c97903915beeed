/*
 * A tween carries the object along `pathPos` and adds its position to the trail at each update. A
 * tap kills the tween and sets `isCheck`. If the tween completes first, `Lose` switches play off,
 * and `Restart` follows after a wait with a new run from the first point.
 */
#include "mechanics/timing/click_stop_item_controller.h"

#include "mechanics/common/munch.h"
#include "runtime/game_manager.h"
#include "runtime/input_controller.h"

namespace fb {
namespace {

// The bang plays out, then the loss is left to sink in before the next run.
constexpr float kRestartWait = 0.6f + kLossBeat;

}  // namespace

void ClickStopItemController::StartPlay() {
  std::vector<Vec2> points;
  for (const Object* point : pathPos) points.push_back(point->position());
  object().SetPosition(points.front());
  // Replacing the whole list wipes the trail of the previous run.
  lineEffect->points = {points.front()};
  moveTween = tween()
                  .Path(object(), std::move(points), runTime, PathType::Straight)
                  .Linear()
                  .OnUpdate([this] { lineEffect->points.push_back(object().position()); })
                  .OnComplete([this] { Lose(); });
}

void ClickStopItemController::Lose() {
  PlaySound(loseSFX);
  loseObject->Show();
  InputController::Ins->SetIsPlaying(false);
  CallLater("Restart", kRestartWait, [this] { Restart(); });
}

void ClickStopItemController::Restart() {
  InputController::Ins->SetIsPlaying(GameManager::Ins->playing());  // time may have run out meanwhile
  loseObject->Hide();
  StartPlay();
}

void ClickStopItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  // This holds the object where it was tapped, and keeps the end of the path from calling `Lose`
  // afterwards.
  moveTween.Kill();
  isCheck = true;
}

void ClickStopItemController::OnEndTouchItem() {
  BaseItemController::OnEndTouchItem();
  // The object stays visible under the finger and goes at the release.
  if (isCheck) object().Hide();
}

void ClickStopItemController::Validate(Checker& check) const {
  // `StartPlay` reads the first point without a test of its own, and a path needs a second one to
  // lead to.
  check.AtLeast(pathPos, 2);
  check.Positive(runTime);
}

void ClickStopItemController::Start() {
  loseObject->Hide();
  StartPlay();
}

}  // namespace fb
