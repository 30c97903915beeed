#pragma once

#include "engine/widgets/button.h"

namespace fb {

/// A button that shrinks while it is held.
class ButtonScaleController : public Button {
 public:
  float zoomInScale = 0.9f;
  float zoomSpeed = 0.5f;  ///< the share of the remaining way that it goes each frame

  void OnPointerDown(const PointerEvent&) override { isPressed |= interactable; }
  void OnPointerUp(const PointerEvent&) override { isPressed = false; }
  void LateUpdate() override {
    object().SetScale(mix(object().scale(), Vec2(isPressed ? zoomInScale : 1), Clamp01(zoomSpeed)));
  }

  COMPONENT(ButtonScaleController, Button, zoomInScale, zoomSpeed)

 private:
  bool isPressed = false;
};

}  // namespace fb
