#pragma once

#include <vector>

#include "engine/skeleton/skeleton_graphic.h"
#include "runtime/base_item_controller.h"
#include "runtime/count_down_controller.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

enum class ItemType { Hint, Skip };

struct LevelGift {
  ItemType GiftType = ItemType::Hint;
  int GiftNum = 0;

  RECORD(GiftType, GiftNum)
};

struct LevelStepData {
  std::vector<Ref<Object>> turnOnObject;  ///< shown during this step only
  std::vector<Ref<BaseItemController>> levelItems;
  /// Played once all the items are solved; the step changes when it completes.
  Ref<BaseGameplayEffectController> changeStepEffect;
  /// The character's loop. The first step's serves for all of them.
  ClipName animationClip;

  RECORD(turnOnObject, levelItems, changeStepEffect, animationClip)
};

/// Stands on the root of every level, and takes it through its steps to the win.
class LevelController : public Component {
 public:
  float winWaitTime = 2;  ///< seconds from the win to its popup
  std::vector<LevelStepData> levelSteps;
  std::vector<Ref<Object>> winObject;  ///< hidden until the win
  Ref<BaseGameplayEffectController> startEffect;
  Ref<SkeletonGraphic> skeletonGraphic;  ///< the level's character
  ClipName startAnim;
  bool isTurnOffAnimAfterStart = false;
  std::vector<ClipName> winAnim;  ///< the last is looped, after the first has played once
  std::vector<LevelGift> winGift;
  Ref<CountDownController> countDown;

  /// Finishes the current step if all its items are solved. True if that was the last step.
  bool CheckWin(Callback afterWin);
  void WinLevelGift();
  void StartPlay();
  /// Gives the clock its extra time and lets every item go on.
  void Continue();
  int step() const { return curLevelStep; }

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(LevelController, Component, winWaitTime, levelSteps, winObject, startEffect, skeletonGraphic,
            startAnim, isTurnOffAnimAfterStart, winAnim, winGift, countDown)

 private:
  void StartAnimComplete();
  void CompleteStep(const Callback& afterWin);
  void PlayStepAnim();
  void PlayWinAnim();

  int curLevelStep = 0;
  bool changingStep_ = false;
};

}  // namespace fb
