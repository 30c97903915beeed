/*
 * Draws a tube's portions as level polygons inside the tilted glass. Draw takes the object's
 * rotation out of the painter and turns the vessel's outline instead, so that surfaces are
 * horizontal in the working axes. Amounts become areas, FillHeight turns each running total into a
 * surface height, and layers and marks are placed between neighbouring heights.
 */
#include "mechanics/sort_merge/color_sort_liquid.h"

#include "engine/render/painter.h"

namespace fb {
namespace {

constexpr float kRunnelDepth = 12;  ///< canvas units

Polygon Below(const Polygon& vessel, float height) { return ClipPolygon(vessel, {0, height}, {0, -1}); }

}  // namespace

// Bisects, since the area below a level grows with its height. Thirteen halvings leave 1/8192 of
// the vessel's height, about 0.06 for 480 units. Zero area gives the bottom, and more than the
// vessel holds ends just under its top.
float FillHeight(const Polygon& vessel, float area) {
  const Rect bounds = BoundsOf(vessel);
  float low = bounds.y, high = bounds.max().y;
  for (int i = 0; i < 13; ++i) {  // to well under a pixel
    const float middle = (low + high) / 2;
    (std::abs(SignedArea(Below(vessel, middle))) < area ? low : high) = middle;
  }
  return low;
}

void ColorSortLiquid::Draw(Painter& painter) const {
  painter.matrix = painter.matrix * Compose({0, 0}, -object().angle());
  const Polygon vessel = Vessel(painter.PixelsPerUnit());
  const std::vector<ColorSortItemController::Portion> portions = tube->portions();

  // The round bottom takes a little from the first tile, so that upright surfaces are a tile's height apart.
  const float width = object().size().x;
  // With a width and tile height of 100, round corners that take 1073 from the rectangle leave the
  // first tile a share of 1 - 1073 / 10000, about 0.89.
  const float bottomShare = 1 - (width * object().size().y - SignedArea(vessel)) / (width * tileHeight);
  std::vector<float> heights{BoundsOf(vessel).y};
  float area = 0;
  for (const auto& portion : portions) {
    area += portion.amount * width * tileHeight * (area == 0 ? bottomShare : 1);
    heights.push_back(FillHeight(vessel, area));
  }

  if (tube->spilling()) {
    const Polygon dry = ClipPolygon(vessel, {0, heights.back() - 2}, {0, 1});
    painter.FillPolygon(AlongLowerWall(dry), tube->waveEffect->color);
  }
  // From the top down, each reaching a little under the next, which leaves no seam.
  for (int i = portions.size() - 1; i >= 0; --i) {
    const Polygon layer = ClipPolygon(Below(vessel, heights[i + 1]), {0, heights[i] - 2}, {0, 1});
    painter.FillPolygon(layer, ColorSortItemManager::GetColor(portions[i].type));
  }
  for (size_t i = 0; i < portions.size(); ++i) {
    DrawMark(painter, portions[i].type, vessel, {heights[i], heights[i + 1]});
  }
}

Polygon ColorSortLiquid::Vessel(float pixelsPerUnit) const {
  const Rect inside = object().rect();
  // The extra height puts the upper rounding above the cut at inside.max().y, so only the bottom
  // stays round.
  const Rect capsule{inside.x, inside.y, inside.width, inside.height + inside.width};
  Polygon vessel = Below(RoundedRect(capsule, inside.width / 2, pixelsPerUnit), inside.max().y);
  for (Vec2& point : vessel) point = Rotated(point, object().angle());
  return vessel;
}

Polygon ColorSortLiquid::AlongLowerWall(const Polygon& part) const {
  // Picks the side that faces down at this tilt. The distance is measured from the pivot, so the
  // strip is right only with the pivot midway across.
  const Vec2 across = object().right(), down = across.y < 0 ? across : -across;
  return ClipPolygon(part, down * (object().size().x / 2 - kRunnelDepth), down);
}

void ColorSortLiquid::DrawMark(Painter& painter, ColorType type, const Polygon& vessel, Vec2 heights) const {
  // Marks follow the enum, red first, while the manager's colours start with orange.
  const Sprite& mark = marks[static_cast<int>(type)];
  // It fades before its layer gets too thin to hold it.
  const float room = Clamp01((heights.y - heights.x) / mark.size.y - 1);
  const float y = (heights.x + heights.y) / 2;
  // A slice 2 units thick finds the middle of the glass at this height, which shifts as it tilts.
  const Rect across = BoundsOf(ClipPolygon(Below(vessel, y + 1), {0, y - 1}, {0, 1}));
  painter.DrawSprite(mark, Rect::Around(across.center(), mark.size), color.WithAlpha(color.a * room));
}

}  // namespace fb
