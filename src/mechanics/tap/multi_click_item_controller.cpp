/*
 * Counts taps up to `numTouchNeed`, and drops those that come while `clickEffect` is playing. The
 * completion of that effect starts `normalEffect` and lets taps count again.
 */
#include "mechanics/tap/multi_click_item_controller.h"

#include <fmt/core.h>

namespace fb {

void MultiClickItemController::OnStartTouchItem(Vec2 pos) {
  if (isPlayAnim) return;
  ++curNumTouch;
  if (clickEffect) PlayClickEffect();
  // Set ahead of the base call, so that the base handler already sees the solved state at the last
  // tap.
  if (curNumTouch >= numTouchNeed) isCheck = true;
  TappedItem::OnStartTouchItem(pos);
}

void MultiClickItemController::Validate(Checker& check) const {
  check.That(!clickEffect || clickEffect->Completes(), clickEffect, "must be of a kind that completes");
  // A tap counts only once the last click effect has ended.
  const int plays = clickEffect ? clickEffect->CompletingPlays() : BaseGameplayEffectController::kEveryPlay;
  // 2 plays for 3 taps are refused, while 0 passes whatever `numTouchNeed` is.
  check.That(plays == 0 || plays >= numTouchNeed, clickEffect,
             fmt::format("completes only {} play{}, fewer than the {} taps of numTouchNeed", plays,
                         plays == 1 ? "" : "s", numTouchNeed));
}

void MultiClickItemController::PlayClickEffect() {
  isPlayAnim = true;
  clickEffect->Play(WhileAlive([this] {
    PlayEffect(normalEffect);
    isPlayAnim = false;
  }));
}

}  // namespace fb
