#pragma once

#include "engine/math.h"

namespace fb {

/// The main camera. It looks at the world's origin and shows the reference canvas plus whatever else the
/// screen's shape has room for. Screen points are pixels from the lower-left corner.
class View {
 public:
  /// The part of the screen that no cut-out or system bar covers, in pixels.
  Rect safeArea;

  explicit View(Vec2i pixels) : safeArea(Rect::FromCorners({0, 0}, pixels)), pixels_(pixels) {}

  Vec2i pixels() const { return pixels_; }
  /// Width over height.
  float aspect() const { return static_cast<float>(pixels_.x) / pixels_.y; }
  float pixelsPerCanvasUnit() const {
    return std::min(pixels_.x / kReferenceCanvas.x, pixels_.y / kReferenceCanvas.y);
  }
  Vec2 canvasSize() const { return Vec2(pixels_) / pixelsPerCanvasUnit(); }

  Vec2 ScreenToWorld(Vec2 screen) const { return (screen - Vec2(pixels_) / 2.f) / pixelsPerWorldUnit(); }
  Vec2 WorldToScreen(Vec2 world) const { return world * pixelsPerWorldUnit() + Vec2(pixels_) / 2.f; }

 private:
  float pixelsPerWorldUnit() const { return pixelsPerCanvasUnit() * kCanvasPerWorld; }

  Vec2i pixels_;
};

}  // namespace fb
