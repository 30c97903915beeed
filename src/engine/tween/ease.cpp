/*
 * Turns linear progress into eased progress. Only the In curves are written out; Eased mirrors
 * them for Out and joins two halves for InOut.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace fb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Neighbouring arcs meet at height 1, and `top` is the lowest point of each.
float BounceOut(float t) {
  const auto arc = [t](float centre, float top) { return 7.5625f * (t - centre) * (t - centre) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

// One entry for each group of three in Ease, in the same order.
constexpr float (*kInCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return t;
  // OutCubic is 8, so index is 7: 7 / 3 picks the cubic curve and 7 % 3 = 1 means Out.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kInCurves[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace fb
