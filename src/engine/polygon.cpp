/*
 * Supplies the polygon geometry behind shapes and bounds. The sign of the area tells the winding,
 * positive being counter-clockwise, and the convexity test and triangulation multiply by it to
 * accept either direction. Triangles are returned as indices into the outline.
 */
#include "engine/polygon.h"

#include <numeric>

namespace fb {

Polygon CornersOf(const Rect& rect) { return {rect.min(), rect.At({1, 0}), rect.max(), rect.At({0, 1})}; }

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Vec2 min = points[0], max = points[0];
  for (Vec2 p : points) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  return Rect::FromCorners(min, max);
}

float SignedArea(std::span<const Vec2> polygon) {
  float twice = 0;
  // Sums a fan of triangles from the first corner; fewer than three corners give 0. For (0, 0),
  // (4, 0), (4, 3) the cross product is 12 and the area 6.
  for (size_t i = 2; i < polygon.size(); ++i)
    twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  return twice / 2;
}

bool IsConvex(std::span<const Vec2> polygon) {
  const float winding = SignedArea(polygon) < 0 ? -1 : 1;
  const size_t n = polygon.size();
  if (n < 3) return true;
  for (size_t a = n - 2, b = n - 1, c = 0; c < n; a = b, b = c++) {
    // The tolerance lets nearly straight corners pass.
    if (winding * Cross(polygon[b] - polygon[a], polygon[c] - polygon[b]) < -1e-4f) return false;
  }
  return true;
}

Polygon ClipPolygon(std::span<const Vec2> polygon, Vec2 point, Vec2 normal) {
  Polygon kept;
  kept.reserve(polygon.size() + 1);
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float sideA = dot(a - point, normal), sideB = dot(b - point, normal);
    // Keeps the side that the normal points to. A corner right on the line is kept once, as its
    // product of 0 adds no crossing.
    if (sideA >= 0) kept.push_back(a);
    // Sides of 3 and -1 put the cut at 3 / 4 of the way from a to b.
    if (sideA * sideB < 0) kept.push_back(mix(a, b, sideA / (sideA - sideB)));
  }
  return kept;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon) {
  std::vector<std::array<int, 3>> triangles;
  const int count = static_cast<int>(polygon.size());
  triangles.reserve(count);
  if (IsConvex(polygon)) {
    for (int i = 2; i < count; ++i) triangles.push_back({0, i - 1, i});
    return triangles;
  }

  // Ear clipping.
  const float winding = SignedArea(polygon) < 0 ? -1 : 1;
  const auto turn = [&](int a, int b, int c) {
    return winding * Cross(polygon[b] - polygon[a], polygon[c] - polygon[a]);
  };
  std::vector<int> left(count);
  std::iota(left.begin(), left.end(), 0);
  // A full round without an ear ends the loop, so an outline that crosses itself yields fewer
  // triangles instead of looping forever.
  for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
    const size_t tip = (i + 1) % left.size();
    const int a = left[i], b = left[tip], c = left[(i + 2) % left.size()];
    const auto inside = [&](int p) {
      return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    };
    // Straight corners count as ears and give flat triangles, which IsSubstantial later keeps out
    // of Box2D.
    if (turn(a, b, c) < 0 || std::ranges::any_of(left, inside)) {
      ++misses;
      continue;
    }
    triangles.push_back({a, b, c});
    left.erase(left.begin() + tip);
    misses = 0;
  }
  return triangles;
}

}  // namespace fb
