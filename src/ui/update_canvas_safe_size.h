#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Anchors a panel, whose parent covers the screen, to the screen's safe area.
class UpdateCanvasSafeSize : public Component {
 public:
  void Awake() override { Update(); }

  void Update() override {
    const View& view = scene().view();
    if (std::exchange(LastSafeArea, view.safeArea) == view.safeArea) return;
    object().SetAnchors(view.safeArea.min() / Vec2(view.pixels()), view.safeArea.max() / Vec2(view.pixels()));
  }

  COMPONENT(UpdateCanvasSafeSize, Component)

 private:
  Rect LastSafeArea;  ///< pixels
};

}  // namespace fb
