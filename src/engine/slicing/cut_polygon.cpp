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

/// Fills `points` with the corners and the crossings between them; gives the crossings in the line's order.
std::vector<Crossing> FindCrossings(std::span<const Vec2> polygon, Vec2 a, Vec2 b, Polygon& points) {
  const Vec2 line = b - a;
  std::vector<Crossing> crossings;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromSide = Cross(line, from - a), toSide = Cross(line, to - a);
    points.push_back(from);
    // A corner on the line counts as lying to its right, so crossings always come in pairs.
    if ((fromSide > 0) == (toSide > 0)) continue;
    const Vec2 point = mix(from, to, fromSide / (fromSide - toSide));
    crossings.push_back({static_cast<int>(points.size()), dot(point - a, line) / dot(line, line)});
    points.push_back(point);
  }
  std::ranges::stable_sort(crossings, {}, &Crossing::along);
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
  const std::vector<Crossing> crossings = FindCrossings(polygon, a, b, points);
  const auto substantial = [&, least = std::abs(SignedArea(polygon)) * kSmallestPiece](const Ring& ring) {
    return std::abs(SignedArea(OutlineOf(ring, points))) > least;
  };

  std::vector<Ring> rings{Ring(points.size())};
  std::iota(rings[0].begin(), rings[0].end(), 0);
  // The line is inside the polygon from each even crossing to the next.
  for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
    const Crossing in = crossings[i], out = crossings[i + 1];
    if (in.along < 0 || out.along > 1) continue;
    for (Ring& ring : rings) {
      const std::array<Ring, 2> halves = SplitRing(ring, in.point, out.point);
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
