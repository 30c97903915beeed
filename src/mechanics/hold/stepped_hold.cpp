/*
 * Adds up frame time towards the current step, and ends an item by marking it solved and disabling
 * its collider.
 */
#include "mechanics/hold/stepped_hold.h"

#include "engine/physics/collider.h"

namespace fb {

bool SteppedHold::HoldFrame() {
  if (AllStepsPassed()) return false;
  curHoldTime += deltaTime();
  PlayEffects(listHoldEffects, curStep);
  if (curHoldTime + Time::kTolerance < holdTime[curStep]) return false;
  // Time beyond the step is dropped, not carried into the next.
  curHoldTime = 0;
  ++curStep;
  return true;
}

void SteppedHold::Finish() {
  isCheck = true;
  if (Collider* own = Get<Collider>()) own->SetEnabled(false);
}

}  // namespace fb
