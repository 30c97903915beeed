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
  void OnPointerClick(const PointerEvent&) override {
    if (interactable) onClick.Raise();
  }

  COMPONENT(Button, Component, interactable)
};

}  // namespace fb
