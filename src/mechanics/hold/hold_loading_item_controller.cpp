/*
 * Runs a fill tween towards the target while the item is touched and back to rest on release or
 * cancel, with a completed fill marking it solved.
 */
#include "mechanics/hold/hold_loading_item_controller.h"

namespace fb {

void HoldLoadingItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  FillTo(fillToTarget).OnComplete([this] { isCheck = true; });
}

void HoldLoadingItemController::OnEndTouchItem() {
  BaseItemController::OnEndTouchItem();
  OnCancelTouchItem();
}

void HoldLoadingItemController::OnCancelTouchItem() {
  if (!isCheck) FillTo(RestingFill());
}

void HoldLoadingItemController::Validate(Checker& check) const {
  check.Positive(totalFillTime);
  check.That(fillToTarget >= 0 && fillToTarget <= 1, fillToTarget, "must be from 0 to 1");
}

Tween HoldLoadingItemController::FillTo(float amount) {
  // Time follows the distance left: with 2 seconds for the bar, going from 0.25 to 0.75 takes 1.
  const float seconds = totalFillTime * std::abs(amount - loadingImage->fillAmount);
  return fillTween = tween().Fill(*loadingImage, amount, seconds).Linear();
}

}  // namespace fb
