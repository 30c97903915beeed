#pragma once

#include "engine/render/image.h"
#include "engine/widgets/pointers.h"

namespace fb {

/// A value from 0 to 1 that follows the finger across the object.
class Slider : public Component, public PressHandler, public DragHandler {
 public:
  /// Is anchored along the width of its parent, which is the stretch that the value spans.
  Required<Object> handle;
  Ref<Image> fill;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value);
  /// A finger is on it.
  bool held() const { return held_; }

  void Awake() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { held_ = false; }
  void OnDrag(const PointerEvent& event) override;

  COMPONENT(Slider, Component, handle, fill)

 private:
  void ShowValue();

  float value_ = 0;
  float grab_ = 0;  ///< from the handle to the finger, in world units
  bool held_ = false;
};

}  // namespace fb
