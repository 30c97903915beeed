#pragma once

#include "mechanics/common/tapped_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// Holds its rigid body in the air until it has had enough taps.
class MultiTouchItemController : public TappedItem {
 public:
  int numTouchNeed = 0;
  Ref<BaseGameplayEffectController> effect;  ///< played at every tap

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(MultiTouchItemController, TappedItem, numTouchNeed, effect)

 private:
  int curNumTouch = 0;
};

}  // namespace fb
