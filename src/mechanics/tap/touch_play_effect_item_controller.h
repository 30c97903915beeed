#pragma once

#include "mechanics/common/tapped_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// After enough taps it plays an effect, whose end solves it.
class TouchPlayEffectItemController : public TappedItem {
 public:
  int numNeed = 0;
  Required<BaseGameplayEffectController> effect;  ///< every further tap plays it again

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override;

  COMPONENT(TouchPlayEffectItemController, TappedItem, numNeed, effect)

 private:
  int curNum = 0;
};

}  // namespace fb
