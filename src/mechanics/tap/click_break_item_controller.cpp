/*
 * Counts taps towards numNeed, with a burst and a larger crack for each.
 */
#include "mechanics/tap/click_break_item_controller.h"

namespace fb {
namespace {

constexpr float kGrowSeconds = 0.05f;

}  // namespace

void ClickBreakItemController::OnStartTouchItem(Vec2 pos) {
  if (isCheck) return;
  BurstingItem::OnStartTouchItem(pos);
  BurstAt(pos);
  // From 0.2 to 1 in four taps, the scale goes 0.4, 0.6, 0.8, 1. Without the cast, integer
  // division would give 0 until the last tap.
  const float scale = mix(startBreakEffectScale, endBreakEffectScale, static_cast<float>(++curNum) / numNeed);
  effectTween = tween().Scale(*breakEffect, scale, kGrowSeconds).Linear();
  if (curNum >= numNeed) {
    isCheck = true;
    CheckWin();
    effectTween.OnComplete([this] { PlayEffect(onWinEffect); });
  }
  PlayEffect(onTouchEffect);
}

void ClickBreakItemController::Validate(Checker& check) const {
  BurstingItem::Validate(check);
  check.Positive(numNeed);
}

}  // namespace fb
