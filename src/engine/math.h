#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace fb {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
/// An affine map of the plane.
using Matrix = glm::mat3;
using glm::distance;
using glm::dot;
using glm::length;
using glm::mix;

/// Canvas units in one world unit, on every screen shape.
inline constexpr float kCanvasPerWorld = 128;
/// The canvas that every screen shows at least.
inline constexpr Vec2 kReferenceCanvas{720, 1280};

/// An axis-aligned rectangle; (x, y) is its least corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) { return FromCorners(center - size / 2.f, center + size / 2.f); }

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return At({0.5f, 0.5f}); }
  bool empty() const { return width <= 0 || height <= 0; }
  /// The point that lies the given fractions of the way across and up.
  Vec2 At(Vec2 fraction) const { return min() + size() * fraction; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  /// Touching counts.
  bool Overlaps(const Rect& r) const {
    return x <= r.x + r.width && r.x <= x + width && y <= r.y + r.height && r.y <= y + height;
  }
  Rect Grown(Vec2 margin) const { return FromCorners(min() - margin, max() + margin); }
  bool operator==(const Rect&) const = default;
};

Rect Intersection(const Rect& a, const Rect& b);
/// An empty rectangle adds nothing.
Rect Union(const Rect& a, const Rect& b);
Rect mix(const Rect& a, const Rect& b, float t);

/// Straight (not premultiplied) colour, each channel 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
Color mix(const Color& a, const Color& b, float t);

// Angles are degrees, counter-clockwise from the x axis.

/// The same direction in [0, 360).
float WrapAngle(float angle);
/// The shortest turn from one direction to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// The turn from one vector to another, in (-180, 180]; 0 if either has no length.
float SignedAngle(Vec2 from, Vec2 to);
float AngleOf(Vec2 v);
/// The unit vector at an angle.
Vec2 Direction(float angle);
Vec2 Rotated(Vec2 v, float angle);

/// Length 1, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// `v` turned a quarter counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
/// Clamps to a range given as (minimum, maximum).
inline float Clamp(float value, Vec2 range) { return std::max(range.x, std::min(value, range.y)); }
inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
/// The nearest integer; halves go to the even one.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

/// Scales, then turns, then moves.
Matrix Compose(Vec2 position, float angle = 0, Vec2 scale = Vec2(1));
inline Vec2 ApplyToVector(const Matrix& m, Vec2 v) {
  return {m[0].x * v.x + m[1].x * v.y, m[0].y * v.x + m[1].y * v.y};
}
inline Vec2 Apply(const Matrix& m, Vec2 p) { return ApplyToVector(m, p) + Vec2(m[2]); }
/// How much the map stretches its x and y axes; never negative.
inline Vec2 StretchOf(const Matrix& m) { return {length(Vec2(m[0])), length(Vec2(m[1]))}; }

}  // namespace fb
