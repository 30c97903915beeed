/*
 * Takes a level from step to step until its win. CheckWin tests the current step's items and, once
 * they are solved, starts that step's effect; the effect's completion runs CompleteStep, which
 * turns to the next step or shows the win and hands out the gifts. The win therefore appears after
 * the last effect, not when CheckWin returns. Meanwhile changingStep_ makes further checks return
 * false.
 */
#include "runtime/level_controller.h"

#include "runtime/dynamic_data_manager.h"

namespace fb {

bool LevelController::CheckWin(Callback afterWin) {
  if (changingStep_ || curLevelStep >= std::ssize(levelSteps)) return false;
  const LevelStepData& current = levelSteps[curLevelStep];
  // An empty reference counts as solved, and so does a step without items.
  const auto unsolved = [](const BaseItemController* item) { return item && !item->isCheck; };
  if (std::ranges::any_of(current.levelItems, unsolved)) return false;

  // Worked out before the effect starts, because completing the step advances curLevelStep. With
  // three steps it is true at step 2.
  const bool last = curLevelStep + 1 == std::ssize(levelSteps);
  changingStep_ = true;
  // A looped clip completes again and again, and only the first time may count.
  PlayEffectThen(current.changeStepEffect, [this, finished = curLevelStep, afterWin = std::move(afterWin)] {
    if (curLevelStep == finished) CompleteStep(afterWin);
  });
  return last;
}

// Each call adds the gifts again. CompleteStep makes it once, on passing the last step.
void LevelController::WinLevelGift() {
  DynamicDataManager& data = *DynamicDataManager::Ins;
  for (const LevelGift& gift : winGift) {
    if (gift.GiftType == ItemType::Skip) data.SetNumSkip(data.NumSkip() + gift.GiftNum);
    if (gift.GiftType == ItemType::Hint) data.SetNumHint(data.NumHint() + gift.GiftNum);
  }
}

void LevelController::StartPlay() {
  if (countDown) countDown->StartTime();
}

void LevelController::Continue() {
  if (countDown) countDown->Continue();
  for (BaseItemController* item : object().GetAll<BaseItemController>()) item->OnContinue();
}

void LevelController::Validate(Checker& check) const {
  check.NotEmpty(levelSteps);
  for (const LevelStepData& step : levelSteps) {
    // If the effect never completed, changingStep_ would stay set and no later check could
    // succeed. A step may do without an effect.
    check.That(!step.changeStepEffect || step.changeStepEffect->Completes(), levelSteps,
               "a changeStepEffect must be of a kind that completes");
  }
}

void LevelController::Start() {
  SetShown(levelSteps.front().turnOnObject, true);
  if (skeletonGraphic && startAnim) {
    skeletonGraphic->SetAnimation(0, startAnim, false, [this] { StartAnimComplete(); });
  } else {
    PlayStepAnim();
  }
  for (size_t later = 1; later < levelSteps.size(); ++later) SetShown(levelSteps[later].turnOnObject, false);
  SetShown(winObject, false);
  PlayEffect(startEffect);
}

void LevelController::StartAnimComplete() {
  isTurnOffAnimAfterStart ? skeletonGraphic->object().Hide() : PlayStepAnim();
}

void LevelController::CompleteStep(const Callback& afterWin) {
  // Hiding comes before showing, so an object listed in both steps ends up shown.
  SetShown(levelSteps[curLevelStep++].turnOnObject, false);
  changingStep_ = false;
  if (curLevelStep < std::ssize(levelSteps)) {
    SetShown(levelSteps[curLevelStep].turnOnObject, true);
    return PlayStepAnim();
  }
  SetShown(winObject, true);
  PlayWinAnim();
  WinLevelGift();
  // Reached only after the last step; a callback given for an earlier step is dropped.
  Call(afterWin);
}

void LevelController::PlayStepAnim() {
  if (skeletonGraphic) skeletonGraphic->SetAnimation(0, levelSteps.front().animationClip, true);
}

void LevelController::PlayWinAnim() {
  if (!skeletonGraphic || winAnim.empty()) return;
  // The character may have been hidden at the end of its start animation.
  skeletonGraphic->object().Show();
  if (winAnim.size() == 1) return skeletonGraphic->SetAnimation(0, winAnim[0], true);
  skeletonGraphic->SetAnimation(0, winAnim[0], false,
                                [this] { skeletonGraphic->SetAnimation(0, winAnim[1], true); });
}

}  // namespace fb
