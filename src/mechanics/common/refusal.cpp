#include "mechanics/common/refusal.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/render/graphic.h"
#include "engine/scene/object.h"

namespace fb {
namespace {

constexpr float kReach = 30;    // canvas units to each side
constexpr float kSwings = 3.5;  // there and back
constexpr float kBlush = 0.5;   // how much green and blue the flush of red takes away at its height

/// Flushes everything drawn in the target's subtree red and back, over the same time as the shake. Each
/// colour ends exactly as it began; one that something else sets meanwhile is taken as the new colour to
/// flush. A graphic that is flushing already, as after a quick second wrong tap, sits the new flush out.
void Blush(const Tweener& tween, Object& target) {
  static std::vector<Ref<Graphic>> flushing;
  std::erase_if(flushing, [](const Ref<Graphic>& graphic) { return !graphic; });
  struct Flushed {
    Ref<Graphic> graphic;
    float g, b;            // its own
    float shownG, shownB;  // as last set here
  };
  auto flushed = std::make_shared<std::vector<Flushed>>();
  for (Graphic* graphic : target.GetAll<Graphic>()) {
    if (std::ranges::find(flushing, graphic, &Ref<Graphic>::get) != flushing.end()) continue;
    flushing.emplace_back(graphic);
    const Color& c = graphic->color;
    flushed->push_back({graphic, c.g, c.b, c.g, c.b});
  }
  tween
      .Property(
          target, [] { return 0.f; },
          [flushed, applied = std::make_shared<float>(1.f)](float progress) {
            const float keep =
                progress >= 1 ? 1 : 1 - kBlush * std::sin(progress * std::numbers::pi_v<float>);
            const float before = std::exchange(*applied, keep);
            for (Flushed& each : *flushed) {
              Graphic* graphic = each.graphic;
              if (!graphic) continue;
              Color& c = graphic->color;
              if (c.g != each.shownG) each.g = c.g / before;
              if (c.b != each.shownB) each.b = c.b / before;
              c.g = each.shownG = each.g * keep;
              c.b = each.shownB = each.b * keep;
              if (progress >= 1)
                std::erase_if(flushing, [graphic](const Ref<Graphic>& g) { return g.get() == graphic; });
            }
          },
          1.f, kRefuseSeconds)
      .Linear();
}

}  // namespace

Tween SayNo(const Tweener& tween, Object& target, SoundId sound) {
  PlaySound(sound);
  Blush(tween, target);
  return tween
      .Property(
          target, [] { return 0.f; },
          [&target, applied = std::make_shared<float>(0.f)](float progress) {
            // Full swings at first, dying away only towards the end.
            const float offset = std::round(kReach * (1 - progress * progress) *
                                            std::sin(progress * kSwings * 2 * std::numbers::pi_v<float>));
            target.SetAnchoredPosition(target.anchoredPosition() +
                                       Vec2(offset - std::exchange(*applied, offset), 0));
          },
          1.f, kRefuseSeconds)
      .Linear();
}

Tween Wobble(const Tweener& tween, Object& target, float degrees, int swings, float seconds) {
  return tween
      .Property(
          target, [] { return 0.f; },
          [&target, degrees, swings, applied = std::make_shared<float>(0.f)](float progress) {
            const float angle = degrees * (1 - progress * progress) *
                                std::sin(progress * swings * 2 * std::numbers::pi_v<float>);
            target.SetLocalAngle(target.localAngle() + angle - std::exchange(*applied, angle));
          },
          1.f, seconds)
      .Linear();
}

}  // namespace fb
