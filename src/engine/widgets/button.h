#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointers.h"

namespace fb {

/// Makes the object's rectangle clickable.
class Button : public Component, public PressHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  void Awake() override { object().pointerTarget = true; }
  void OnPointerClick(const PointerEvent& event) override {
    if (!interactable) return;
    pressedAt_ = event.pressedAt;
    onClick.Raise();
  }
  /// While `onClick` is heard: the real time at which the finger that clicked came down.
  double pressedAt() const { return pressedAt_; }

  COMPONENT(Button, Component, interactable)

 private:
  double pressedAt_ = 0;
};

}  // namespace fb
