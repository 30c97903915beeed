/*
 * Taps count only after the opening fill to `startFill` has completed. Each then sends the bar on
 * by an equal step, and the win is checked at the last tap itself, while the bar is still filling.
 */
#include "mechanics/tap/loading_bar_item_controller.h"

namespace fb {

void LoadingBarItemController::OnStartTouchItem(Vec2 pos) {
  TappedItem::OnStartTouchItem(pos);
  if (!canClick) return;
  // With `startFill` 0.7 and `numNeed` 3, the taps aim at 0.8, 0.9 and 1.
  effect = FillTo(mix(startFill, 1.f, static_cast<float>(++curNum) / numNeed), clickFillTime).Linear();
  if (curNum < numNeed) return;
  canClick = false;
  isCheck = true;
  CheckWin();
}

void LoadingBarItemController::Validate(Checker& check) const {
  check.That(startFill >= 0 && startFill <= 1, startFill, "must be from 0 to 1");
  check.Positive(numNeed);
}

void LoadingBarItemController::Start() {
  FillTo(startFill, startFillTime).OnComplete([this] { canClick = true; });
}

Tween LoadingBarItemController::FillTo(float amount, float seconds) {
  return tween().Fill(*fillImage, amount, seconds).OnUpdate([this] {
    loadingText->text = std::to_string(RoundToInt(fillImage->fillAmount * 100));
  });
}

}  // namespace fb
