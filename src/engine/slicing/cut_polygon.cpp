#include "engine/slicing/cut_polygon.h"

#include <numeric>

namespace fb {
namespace {

/// As a share of the whole polygon's area.
constexpr float kSmallestPiece = 1e-3f;

/// An outline, as indexes of points.
using Ring = std::vector<int>;

/// Where the outline passes from one side of the line to the other.
struct Crossing {
  int point;
  float along;  ///< 0 at the start of the segment and 1 at its end
};

/// The crossings towards the line's right and those towards its left, each in the line's order. The line is
/// inside the polygon between the two that have the same index.
using Crossings = std::array<std::vector<Crossing>, 2>;

/// Fills `points` with the corners and the crossings between them.
Crossings FindCrossings(std::span<const Vec2> polygon, Vec2 a, Vec2 b, Polygon& points) {
  const Vec2 line = b - a;
  const size_t count = polygon.size();
  const auto side = [&](size_t i) { return Cross(line, polygon[i % count] - a); };
  // A corner that just touches the line counts as reaching over it, so that the tip of a notch parts pieces.
  const auto isLeft = [&](size_t i) {
    return side(i) > 0 || (side(i) == 0 && side(i + count - 1) < 0 && side(i + 1) < 0);
  };
  Crossings crossings;
  for (size_t i = 0; i < count; ++i) {
    points.push_back(polygon[i]);
    if (isLeft(i) == isLeft(i + 1)) continue;
    const Vec2 point = mix(polygon[i], polygon[(i + 1) % count], side(i) / (side(i) - side(i + 1)));
    const float along = dot(point - a, line) / dot(line, line);
    crossings[isLeft(i + 1)].push_back({static_cast<int>(points.size()), along});
    points.push_back(point);
  }
  for (std::vector<Crossing>& oneWay : crossings) std::ranges::sort(oneWay, {}, &Crossing::along);
  return crossings;
}

Polygon OutlineOf(const Ring& ring, const Polygon& points) {
  Polygon outline;
  for (size_t i = 0; i < ring.size(); ++i) {
    if (points[ring[i]] != points[ring[(i + 1) % ring.size()]]) outline.push_back(points[ring[i]]);
  }
  return outline;
}

/// The two rings on either side of the chord between two points; empty ones unless the ring has both.
std::array<Ring, 2> SplitRing(const Ring& ring, int from, int to) {
  auto first = std::ranges::find(ring, from), second = std::ranges::find(ring, to);
  if (first == ring.end() || second == ring.end()) return {};
  if (second < first) std::swap(first, second);
  Ring around(ring.begin(), first + 1);
  around.insert(around.end(), second, ring.end());
  return {Ring(first, second + 1), around};
}

}  // namespace

std::vector<Polygon> CutPolygon(std::span<const Vec2> polygon, Vec2 a, Vec2 b) {
  Polygon points;
  const auto [rightwards, leftwards] = FindCrossings(polygon, a, b, points);
  const auto substantial = [&, least = std::abs(SignedArea(polygon)) * kSmallestPiece](const Ring& ring) {
    return std::abs(SignedArea(OutlineOf(ring, points))) > least;
  };

  std::vector<Ring> rings{Ring(points.size())};
  std::iota(rings[0].begin(), rings[0].end(), 0);
  for (size_t i = 0; i < rightwards.size(); ++i) {
    const Crossing from = rightwards[i], to = leftwards[i];
    if (std::min(from.along, to.along) < 0 || std::max(from.along, to.along) > 1) continue;
    for (Ring& ring : rings) {
      const std::array<Ring, 2> halves = SplitRing(ring, from.point, to.point);
      if (!std::ranges::all_of(halves, substantial)) continue;
      ring = halves[0];
      rings.push_back(halves[1]);
      break;
    }
  }

  if (rings.size() == 1) return {};
  std::vector<Polygon> pieces;
  for (const Ring& ring : rings) pieces.push_back(OutlineOf(ring, points));
  return pieces;
}

}  // namespace fb
