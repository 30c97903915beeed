#pragma once

#include "mechanics/common/tapped_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// Needs a number of taps, each of which plays an effect. Taps made while that plays do not count.
class MultiClickItemController : public TappedItem {
 public:
  int numTouchNeed = 0;
  Ref<BaseGameplayEffectController> clickEffect;
  Ref<BaseGameplayEffectController> normalEffect;  ///< follows each `clickEffect`

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override;

  COMPONENT(MultiClickItemController, TappedItem, numTouchNeed, clickEffect, normalEffect)

 private:
  void PlayClickEffect();

  bool isPlayAnim = false;
  int curNumTouch = 0;
};

}  // namespace fb
