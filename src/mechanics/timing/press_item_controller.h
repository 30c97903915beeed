#pragma once

#include <vector>

#include "mechanics/common/tapped_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// Has to be pressed in time, or else to be left alone for that time. A failed attempt is followed by
/// another. Pressed too late, in the pause before the next attempt, it says no and counts nothing.
class PressItemController : public TappedItem {
 public:
  bool pressIsWin = false;
  float timeWait = 0;       ///< seconds that an attempt lasts; at 0 the first has no end
  float timeWaitReset = 0;  ///< seconds from a failure to the next attempt
  /// Played at every touch, at a failure, and when the next attempt begins.
  std::vector<Ref<BaseGameplayEffectController>> checkEffect, wrongEffect, resetEffect;

  void OnPress();
  void EndWait();
  void ResetItem();

  void OnStartTouchItem(Vec2 pos) override;
  void OnEndTouchItem() override { OnPress(); }

  void Start() override;

  COMPONENT(PressItemController, TappedItem, pressIsWin, timeWait, timeWaitReset, checkEffect, wrongEffect,
            resetEffect)

 private:
  void BeginWait();
  void FailAttempt();

  bool missed_ = false;  ///< when pressing wins: the attempt was missed, and the next is still to come
};

}  // namespace fb
