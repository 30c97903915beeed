#pragma once

#include "mechanics/common/tapped_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// Holds its rigid body in the air until it has had enough taps.
class MultiTouchItemController : public TappedItem {
 public:
  int numTouchNeed = 0;
  Ref<BaseGameplayEffectController> effect;      ///< played at every tap
  Ref<BaseGameplayEffectController> holdEffect;  ///< played for as long as a finger stays on it
  /// Moved to where each tap lands, and shown, before the effects play: a dent or a ring in the surface.
  Ref<Object> touchMark;

  void OnStartTouchItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(MultiTouchItemController, TappedItem, numTouchNeed, effect, holdEffect, touchMark)

 private:
  int curNumTouch = 0;
};

}  // namespace fb
