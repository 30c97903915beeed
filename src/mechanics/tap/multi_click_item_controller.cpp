#include "mechanics/tap/multi_click_item_controller.h"

namespace fb {

void MultiClickItemController::OnStartTouchItem(Vec2 pos) {
  if (isPlayAnim) return;
  ++curNumTouch;
  if (clickEffect) PlayClickEffect();
  if (curNumTouch >= numTouchNeed) isCheck = true;
  TappedItem::OnStartTouchItem(pos);
}

void MultiClickItemController::Validate(Checker& check) const {
  check.That(!clickEffect || clickEffect->Completes(), clickEffect, "must be of a kind that completes");
}

void MultiClickItemController::PlayClickEffect() {
  isPlayAnim = true;
  clickEffect->Play(WhileAlive([this] {
    PlayEffect(normalEffect);
    isPlayAnim = false;
  }));
}

}  // namespace fb
