/*
 * Plays a sequence of lights and checks the taps that repeat it. ShowNewStep shuffles the lights
 * and numbers as many as the stage needs, while isShowing refuses taps; OnItemClick then compares
 * a tapped light's number with curStepNum. A finished stage leads to the next, a mistake to the
 * first, and the last stage to the win check.
 */
#include "mechanics/matching/memory_light_item_manager.h"

namespace fb {

void MemoryLightItemController::ResetState() {
  stepId = kNoStep;
  TurnOff();
}

void MemoryLightItemController::ShowStep(int step) {
  stepId = step;
  TurnOn(true);
}

void MemoryLightItemController::TurnOn(bool isRight) {
  CancelCalls();  // an earlier lighting's end would cut this one short
  rightState->SetShown(isRight);
  wrongState->SetShown(!isRight);
  offState->Hide();
  CallLater("TurnOff", showTime, [this] { TurnOff(); });
}

void MemoryLightItemController::TurnOff() {
  rightState->Hide();
  wrongState->Hide();
  offState->Show();
}

void MemoryLightItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  if (!manager->OnItemClick(*this, stepId)) PlayEffect(waitEffect);
}

bool MemoryLightItemManager::OnItemClick(MemoryLightItemController& item, int stepId) {
  if (isShowing || isCheck) return false;
  // A light outside the sequence holds kNoStep, -1, and one already repeated holds a lower number,
  // so both count as wrong.
  if (stepId != curStepNum) {
    curStep = 0;
    for (MemoryLightItemController* light : items) light->TurnOn(false);
    PlaySound(wrongSFX);
  } else {
    item.TurnOn(true);
    if (++curStepNum < stepNums[curStep]) return true;
    PlaySound(checkedSFX);
    // With stages of 2 and 3, the second right tap makes curStep 1 and a new sequence follows;
    // three more make it 2, which solves the puzzle.
    isCheck = ++curStep == std::ssize(stepNums);
    if (isCheck) {
      CheckWin();
      return true;
    }
  }
  StartRoutine(ShowNewStep());
  return true;
}

void MemoryLightItemManager::Validate(Checker& check) const {
  check.NotEmpty(stepNums);
  // A light appears at most once in a sequence, so a longer one would index past the shuffled
  // list.
  const auto fits = [this](int length) { return length > 0 && length <= std::ssize(items); };
  check.That(std::ranges::all_of(stepNums, fits), stepNums, "must each be from 1 to the number of lights");
}

void MemoryLightItemManager::Start() {
  ResetLights();
  StartRoutine(ShowNewStep());
}

Routine MemoryLightItemManager::ShowNewStep() {
  isShowing = true;
  curStepNum = 0;
  co_await Seconds(showItemWaitTime);
  ResetLights();
  std::vector<Ref<MemoryLightItemController>> order = items;
  random().Shuffle(order);
  for (int i = 0; i < stepNums[curStep]; ++i) {
    order[i]->ShowStep(i);
    co_await Seconds(showItemWaitTime);
  }
  isShowing = false;
}

void MemoryLightItemManager::ResetLights() {
  for (MemoryLightItemController* light : items) light->ResetState();
}

}  // namespace fb
