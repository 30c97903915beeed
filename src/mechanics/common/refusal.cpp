#include "mechanics/common/refusal.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/scene/object.h"

namespace fb {
namespace {

constexpr float kReach = 16;  // canvas units to each side
constexpr float kSwings = 3;  // there and back

}  // namespace

Tween SayNo(const Tweener& tween, Object& target, SoundId sound) {
  PlaySound(sound);
  return tween
      .Property(
          target, [] { return 0.f; },
          [&target, applied = std::make_shared<float>(0.f)](float progress) {
            const float offset = std::round(kReach * (1 - progress) *
                                            std::sin(progress * kSwings * 2 * std::numbers::pi_v<float>));
            target.SetAnchoredPosition(target.anchoredPosition() +
                                       Vec2(offset - std::exchange(*applied, offset), 0));
          },
          1.f, kRefuseSeconds)
      .Linear();
}

}  // namespace fb
