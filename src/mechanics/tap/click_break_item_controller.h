#pragma once

#include "mechanics/tap/bursting_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// Each tap makes a crack grow, and the last one breaks it.
class ClickBreakItemController : public BurstingItem {
 public:
  Required<Object> breakEffect;  ///< the crack
  float startBreakEffectScale = 0, endBreakEffectScale = 0;
  int numNeed = 0;
  Ref<BaseGameplayEffectController> onTouchEffect;
  Ref<BaseGameplayEffectController> onWinEffect;  ///< played when the crack is full grown

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override;
  void Start() override { breakEffect->SetScale(startBreakEffectScale); }

  COMPONENT(ClickBreakItemController, BurstingItem, breakEffect, startBreakEffectScale, endBreakEffectScale,
            numNeed, onTouchEffect, onWinEffect)

 private:
  int curNum = 0;
  HeldTween effectTween;
};

}  // namespace fb
