/*
 * A hop is a tween of one progress value, which `Apply` turns into changes of the figure's
 * position and scale. `lift_` and `stretch_` remember what is applied at the moment, so each
 * update swaps only its own share.
 */
#include "mechanics/tap/poke_item_controller.h"

#include <numbers>

namespace fb {

void PokeItemController::OnStartTouchItem(Vec2 pos) {
  TappedItem::OnStartTouchItem(pos);
  Hop();
}

void PokeItemController::OnTouchGivenAway() {
  if (withItems) Hop();
}

void PokeItemController::Hop() {
  // A poke in mid-hop springs again from where the figure is, so the offsets never pile up.
  const float fromLift = lift_;
  const Vec2 fromStretch = stretch_;
  hop_ = tween()
             .Value(0.f, 1.f, time,
                    [this, fromLift, fromStretch](float progress) {
                      // The sine of a float pi is not exactly 0, so the end state is set outright.
                      if (progress >= 1) return Apply(0, Vec2(1));
                      const float bump = std::sin(std::numbers::pi_v<float> * progress);
                      // From rest, the defaults give a lift of 36 and a stretch of 0.94 by 1.06 at
                      // half time.
                      Apply(mix(fromLift, 0.f, progress) + height * bump,
                            mix(fromStretch, Vec2(1), progress) + Vec2(-squash, squash) * bump);
                    })
             .Linear();
}

void PokeItemController::Apply(float lift, Vec2 stretch) {
  Object& figure = target ? *target : object();
  // With `lift_` at 10, a new lift of 36 moves the figure by 26.
  figure.SetAnchoredPosition(figure.anchoredPosition() + Vec2(0, lift - lift_));
  figure.SetScale(figure.scale() / stretch_ * stretch);
  lift_ = lift;
  stretch_ = stretch;
}

}  // namespace fb
