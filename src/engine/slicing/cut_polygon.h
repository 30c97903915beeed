#pragma once

#include "engine/polygon.h"

namespace fb {

/// The pieces that the segment from `a` to `b` cuts the polygon into, or none if it stays whole. A cut counts
/// only where it goes right through, from edge to edge, and takes off more than a sliver.
std::vector<Polygon> CutPolygon(std::span<const Vec2> polygon, Vec2 a, Vec2 b);

}  // namespace fb
