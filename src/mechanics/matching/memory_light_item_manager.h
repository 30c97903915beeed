#pragma once

#include <vector>

#include "mechanics/common/tapped_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

class MemoryLightItemManager;

class MemoryLightItemController : public TappedItem {
 public:
  static constexpr int kNoStep = -1;

  Required<Object> rightState, wrongState, offState;
  Required<MemoryLightItemManager> manager;
  float showTime = 0;  ///< seconds that it stays lit
  /// Answers a tap that the sequence cannot take, as while it is being shown.
  Ref<BaseGameplayEffectController> waitEffect;

  void ResetState();
  /// Takes that place in the sequence, and lights up.
  void ShowStep(int step);
  void TurnOn(bool isRight);
  void TurnOff();

  void OnStartTouchItem(Vec2 pos) override;

  COMPONENT(MemoryLightItemController, TappedItem, rightState, wrongState, offState, manager, showTime,
            waitEffect)

 private:
  int stepId = kNoStep;
};

/// Shows a sequence of lights to repeat, stage after stage. A wrong tap starts again from the first stage.
class MemoryLightItemManager : public TappedItem {
 public:
  std::vector<Ref<MemoryLightItemController>> items;
  std::vector<int> stepNums;   ///< the length of each stage's sequence
  float showItemWaitTime = 0;  ///< seconds before and between the lights
  SoundId wrongSFX;

  /// False if the tap came while it could take none.
  bool OnItemClick(MemoryLightItemController& item, int stepId);
  bool showing() const { return isShowing; }

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(MemoryLightItemManager, TappedItem, items, stepNums, showItemWaitTime, wrongSFX)

 private:
  Routine ShowNewStep();
  void ResetLights();

  int curStepNum = 0;  ///< lights of this stage repeated so far
  int curStep = 0;
  bool isShowing = true;
};

}  // namespace fb
