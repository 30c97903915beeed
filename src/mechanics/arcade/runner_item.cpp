#include "mechanics/arcade/runner_item.h"

#include "engine/physics/physics.h"
#include "runtime/game_manager.h"
#include "runtime/input_controller.h"

namespace fb {

namespace {

constexpr float kRestartTime = 1;

}  // namespace

bool RunnerItem::Wants(const WinPosCheck& thing) const {
  return std::ranges::find(itemGetId, thing.posId) != itemGetId.end();
}

void RunnerItem::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  offSet = pos - moveTarget->position();
  if (std::exchange(isStartTouch, false)) OnAttempt();
}

void RunnerItem::OnDragItem(Vec2 pos) {
  if (!running()) return;  // a finger left over from the last attempt must not pull the figure off its start
  Vec2 at = moveTarget->position();
  Along(at, moveWay) = Clamp(Along(pos - offSet, moveWay), moveLimit);
  moveTarget->SetPosition(at);
}

void RunnerItem::Validate(Checker& check) const {
  check.Positive(numStep);
  check.Set(checkMask);
  check.NotEmpty(itemGetId);
  check.That(!object().IsWithin(*moveTarget), moveTarget,
             "must not hold this component, as a failure hides it");
}

void RunnerItem::Update() {
  // While the level stands lost what falls on meets nothing, so a Continue finds the count as it was.
  if (GameManager::Ins && !GameManager::Ins->playing()) return;
  for (WinPosCheck* thing : physics().Touching(*checkCollider, checkMask).All<WinPosCheck>()) {
    if (running()) OnContact(*thing);
  }
}

void RunnerItem::Score(WinPosCheck& thing) {
  PlaySound(checkedSFX);
  thing.AddStep();
  if (++curStep < numStep) return;
  isCheck = true;
  CheckWin();
  PlayEffect(winEffect);
}

void RunnerItem::Fail() {
  curStep = 0;
  moveTarget->Hide();
  if (failEffect) {
    failEffect->object().SetPosition(moveTarget->position());
    failEffect->Play();
  }
  StartRoutine(WaitRestart());
}

Routine RunnerItem::WaitRestart() {
  co_await Seconds(kRestartTime);
  isStartTouch = true;
  moveTarget->SetPosition(originPos);
  moveTarget->Show();
  if (GameManager::Ins->playing()) InputController::Ins->SetIsPlaying(true);
  OnBackAtStart();
}

}  // namespace fb
