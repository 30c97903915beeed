/*
 * Scrolls a picture by tweening its uvRect at an even pace; one component keeps the tween so that
 * disabling can end it.
 */
#include "ui/effects/scroll_effects.h"

namespace fb {
namespace {

Tween Scroll(const Component& owner, RawImage& image, Rect from, Rect to, float seconds) {
  image.uvRect = from;
  const auto set = [&image](Rect rect) { image.uvRect = rect; };
  return owner.tween()
      .Property(
          image, [from] { return from; }, set, to, seconds)
      .Linear();
}

}  // namespace

void AutoScrollRawImageEffect::OnEnable() {
  scrollTween = Scroll(*this, *target, startRect, endRect, moveTime).SetLoops(loopTime);
}

void TestLoopImage::Start() {
  // The window moves by one whole picture, from 0 to 1, so both ends of the way show the same part
  // of a repeating texture.
  Scroll(*this, *image, {0, 0, 0.5f, 1}, {1, 0, 0.5f, 1}, 1).SetLoops(Tween::kForever);
}

}  // namespace fb
