/*
 * Turns a finger's place along the handle's parent into a clamped value.
 */
#include "engine/widgets/slider.h"

namespace fb {

void Slider::SetValue(float value) {
  // An unchanged value raises no event, so a listener may set it again.
  if (std::exchange(value_, Clamp01(value)) == Clamp01(value)) return;
  ShowValue();
  onValueChanged.Raise(value_);
}

void Slider::Awake() {
  object().pointerTarget = true;
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  held_ = true;
  // A handle caught off centre keeps that distance; elsewhere it jumps to the finger.
  grab_ = handle->Contains(event.position) ? event.position.x - handle->position().x : 0;
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Object& track = *handle->parent();
  if (track.rect().width <= 0) return;
  SetValue((track.ToLocal(event.position - Vec2(grab_, 0)).x - track.rect().x) / track.rect().width);
}

void Slider::ShowValue() {
  handle->SetAnchors({value_, 0.5f}, {value_, 0.5f});
  if (fill) fill->fillAmount = value_;
}

}  // namespace fb
