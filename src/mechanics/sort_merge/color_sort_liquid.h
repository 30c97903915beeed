#pragma once

#include <array>

#include "engine/polygon.h"
#include "mechanics/sort_merge/color_sort_item_controller.h"

namespace fb {

/// The height of the level surface under which a convex vessel holds that much area.
float FillHeight(const Polygon& vessel, float area);

/// Draws what is in a tube. Its rectangle is the inside of the glass, with a round bottom; at any tilt each
/// portion lies level in there and keeps its amount.
class ColorSortLiquid : public Graphic {
 public:
  Required<ColorSortItemController> tube;
  float tileHeight = 100;  ///< canvas units, where the walls are straight
  /// One for each ColorType, drawn in `color`, so that the colours are not all there is to go by.
  std::array<Sprite, 3> marks;

  void Draw(Painter& painter) const override;

  COMPONENT(ColorSortLiquid, Graphic, tube, tileHeight, marks)

 private:
  /// The inside of the glass as it is tilted now, round the pivot, in upright axes.
  Polygon Vessel(float pixelsPerUnit) const;
  /// The strip in which liquid runs from its surface to the lip.
  Polygon AlongLowerWall(const Polygon& part) const;
  void DrawMark(Painter& painter, ColorType type, const Polygon& vessel, Vec2 heights) const;
};

}  // namespace fb
