#pragma once

#include <vector>

#include "runtime/base_item_controller.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// An item that is held through a series of timed steps. The time held adds up over several touches. Either
/// list of effects may be shorter than the steps.
class SteppedHold : public BaseItemController {
 public:
  std::vector<float> holdTime;                          ///< seconds, for each step
  std::vector<ListGameplayEffect> listHoldEffects;      ///< played in every frame that counts
  std::vector<ListGameplayEffect> listPassStepEffects;  ///< played once

  void Validate(Checker& check) const override { check.NotEmpty(holdTime); }

  COMPONENT(SteppedHold, BaseItemController, holdTime, listHoldEffects, listPassStepEffects)

 protected:
  /// Counts this frame as held. True if that passed the step, and `curStep` has moved on.
  bool HoldFrame();
  bool AllStepsPassed() const { return curStep == std::ssize(holdTime); }
  /// Solves the item, which can then no longer be touched.
  void Finish();

  int curStep = 0;

 private:
  float curHoldTime = 0;
};

}  // namespace fb
