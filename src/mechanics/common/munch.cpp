/*
 * Plays the eating of a piece of food and its growing back, as tweens of its scale. Munch derives
 * each frame's size from the scale it found at the start, so rounding never builds up; Regrow
 * needs the full scale from the caller, as the food is small by then.
 */
#include "mechanics/common/munch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/object.h"
#include "services/sound_manager.h"

namespace fb {
namespace {

constexpr int kBites = 3;
constexpr float kBiteShare = 0.35f;  // of each bite's time, spent biting; the rest is chewing
constexpr float kSquash = 0.18f;

}  // namespace

Tween Munch(const Tweener& tween, Object& food, float left, SoundId sound) {
  PlaySound(sound);
  const Vec2 whole = food.scale();
  return tween
      .Property(
          food, [] { return 0.f; },
          [&food, whole, left](float progress) {
            const float bites = std::min(progress, 1.f) * kBites;
            const int bitten = std::min(static_cast<int>(bites), kBites - 1);
            const float bite = std::min((bites - bitten) / kBiteShare, 1.f);
            // With `left` = 0.4, progress 0.5 gives bites = 1.5, so one bite is done and the
            // second has bitten fully: 1 - 0.6 * 2 / 3 = 0.6.
            const float size = 1 - (1 - left) * (bitten + bite) / kBites;
            const float squash = progress >= 1 ? 0 : kSquash * std::sin(bite * std::numbers::pi_v<float>);
            food.SetScale(whole * size * Vec2(1 + squash, 1 - squash));
          },
          1.f, kMunchSeconds)
      .Linear();
}

Tween Regrow(const Tweener& tween, Object& food, Vec2 scale) {
  return tween.Scale(food, scale, 0.35f).SetEase(Ease::OutBack);
}

}  // namespace fb
