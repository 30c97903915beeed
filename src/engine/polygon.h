#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math.h"

namespace fb {

/// The corners of an outline that does not cross itself, wound either way.
using Polygon = std::vector<Vec2>;

Polygon CornersOf(const Rect& rect);
Rect BoundsOf(std::span<const Vec2> points);
/// Positive when wound counter-clockwise.
float SignedArea(std::span<const Vec2> polygon);
bool IsConvex(std::span<const Vec2> polygon);
/// What lies on the side of the line through `point` that `normal` points to.
Polygon ClipPolygon(std::span<const Vec2> polygon, Vec2 point, Vec2 normal);
/// Triangles, as indexes of corners, that cover the polygon exactly.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon);

}  // namespace fb
