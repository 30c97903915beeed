#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace fb {

/// A line through points, with round ends and joints.
class LineRenderer : public Graphic {
 public:
  /// World units, or canvas units in the object's own space if `local`.
  std::vector<Vec2> points;
  bool local = false;
  float width = 8;  ///< canvas units
  /// Blends from `color` at the first point to this at the last.
  std::optional<Color> endColor;

  void Draw(Painter& painter) const override;

  COMPONENT(LineRenderer, Graphic, points, local, width, endColor)
};

}  // namespace fb
