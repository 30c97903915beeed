/*
 * Content follows the finger in OnDrag and otherwise coasts and springs back in LateUpdate;
 * `finger_` decides which.
 */
#include "engine/widgets/scroll_view.h"

namespace fb {
namespace {

/// Beyond an end, the content follows only this share of the finger's way.
constexpr float kGive = 0.35f;
/// The share of the overshoot that is taken back each frame.
constexpr float kSpring = 0.2f;

}  // namespace

void ScrollView::OnDisable() {
  finger_.reset();
  velocity = {0, 0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  finger_ = event.fingerId;
  velocity = {0, 0};
  previous_ = content->anchoredPosition();
  grab_ = previous_ - object().ToLocal(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // The finger that last began a drag holds the content.
  if (finger_ != event.fingerId) return;
  // Wanted 100 units past an end, the content goes 35 past it. Axes() is 0 for a locked axis,
  // which keeps its position.
  const Vec2 wanted = object().ToLocal(event.position) + grab_;
  content->SetAnchoredPosition(
      mix(content->anchoredPosition(), wanted - Overshoot(wanted) * (1 - kGive), Axes()));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (finger_ == event.fingerId) finger_.reset();
}

void ScrollView::LateUpdate() {
  constexpr float kStep = Time::kStep;
  Vec2 position = content->anchoredPosition();
  if (finger_) {
    // Smooths the speed over several frames, so that one uneven frame does not decide the throw.
    velocity = mix(velocity, (position - std::exchange(previous_, position)) / kStep, 0.3f);
    return;
  }
  const Vec2 overshoot = Overshoot(position) * Axes();
  for (int axis : {0, 1}) {
    // Raised to the step's length, the rate compounds to itself over a second.
    velocity[axis] *= overshoot[axis] != 0 ? 0.5f : std::pow(decelerationRate, kStep);
    if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
    // The last half unit is taken back whole, or the spring would never quite end.
    position[axis] +=
        velocity[axis] * kStep - overshoot[axis] * (std::abs(overshoot[axis]) < 0.5f ? 1 : kSpring);
  }
  content->SetAnchoredPosition(position);
}

// Content 300 wide in a view of 100 has a slack of 100, so a middle at 130 overshoots by 30.
Vec2 ScrollView::Overshoot(Vec2 position) const {
  const Vec2 middle = content->localPosition() - content->anchoredPosition() + position +
                      content->rect().center() - object().rect().center();
  const Vec2 slack = glm::max((content->size() - object().size()) / 2.f, 0.f);
  return middle - glm::clamp(middle, -slack, slack);
}

}  // namespace fb
