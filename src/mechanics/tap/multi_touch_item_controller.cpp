/*
 * `Start` makes the body kinematic, so that gravity does not pull it down, and the tap that brings
 * the count to `numTouchNeed` gives it back to the simulation. Each touch also starts
 * `holdEffect`, which a release and a cancel both stop.
 */
#include "mechanics/tap/multi_touch_item_controller.h"

#include "engine/physics/rigidbody.h"
#include "services/vibrate_manager.h"

namespace fb {

void MultiTouchItemController::OnStartTouchItem(Vec2 pos) {
  if (touchMark) {
    touchMark->SetPosition(pos);
    touchMark->Show();
  }
  PlayEffect(effect);
  PlayEffect(holdEffect);
  if (++curNumTouch >= numTouchNeed) {
    Vibrate();
    isCheck = true;
    Get<Rigidbody>()->isKinematic = false;
  }
  TappedItem::OnStartTouchItem(pos);
}

void MultiTouchItemController::OnEndTouchItem() {
  StopEffect(holdEffect);
  TappedItem::OnEndTouchItem();
}

// Unlike a release, this does not go on to `TappedItem::OnEndTouchItem`.
void MultiTouchItemController::OnCancelTouchItem() { StopEffect(holdEffect); }

void MultiTouchItemController::Validate(Checker& check) const { check.Has<Rigidbody>(object()); }

void MultiTouchItemController::Start() { Get<Rigidbody>()->isKinematic = true; }

}  // namespace fb
