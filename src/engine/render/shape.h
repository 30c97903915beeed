#pragma once

#include "engine/render/image.h"

namespace fb {

/// An image drawn from geometry instead of a sprite: the object's rectangle, an ellipse in it, or a polygon.
class Shape : public Image {
 public:
  float radius = 0;  ///< of the rectangle's corners
  bool ellipse = false;
  Polygon points;  ///< from the pivot
  /// Blends from `color` at the top to this at the bottom.
  std::optional<Color> bottomColor;
  float outline = 0;  ///< width, along the inside
  Color outlineColor;
  /// How far a darker copy shows below it, which makes it look raised.
  float lip = 0;
  std::optional<Color> lipColor;

  void Validate(Checker& check) const override;
  void Draw(Painter& painter) const override;

  COMPONENT(Shape, Image, radius, ellipse, points, bottomColor, outline, outlineColor, lip, lipColor)
};

}  // namespace fb
