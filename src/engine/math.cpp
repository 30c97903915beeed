/*
 * Does the plane geometry behind layout and movement: rectangles, blending, and angles in degrees.
 * Turns are reduced through WrapAngle, while Rotated and Compose both build on the unit axis from
 * Direction and its perpendicular.
 */
#include "engine/math.h"

namespace fb {

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min(), b.min());
  // Rectangles that do not meet get a size of 0, not a negative one: spans 0 to 2 and 5 to 7 give
  // 5 to 5.
  return Rect::FromCorners(min, glm::max(min, glm::min(a.max(), b.max())));
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return Rect::FromCorners(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

Rect mix(const Rect& a, const Rect& b, float t) {
  return Rect::FromCorners(mix(a.min(), b.min(), t), mix(a.max(), b.max(), t));
}

Color mix(const Color& a, const Color& b, float t) {
  return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

float WrapAngle(float angle) {
  // Rounding down makes negative angles work: -90 gives a floor of -1 and so 270.
  const float wrapped = angle - 360 * std::floor(angle / 360);
  return wrapped < 360 ? wrapped : 0;  // a tiny negative angle rounds up to 360
}

float DeltaAngle(float from, float to) {
  const float turn = WrapAngle(to - from);
  // From 10 to 350 the wrapped turn is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

float SignedAngle(Vec2 from, Vec2 to) {
  if (length(from) * length(to) < 1e-15f) return 0;
  const float cross = Cross(from, to);
  const float angle = glm::degrees(std::atan2(std::abs(cross), dot(from, to)));
  // The angle is measured without a sign and takes that of the cross product, so opposite vectors
  // give 180 and not -180.
  return cross >= 0 ? angle : -angle;
}

float AngleOf(Vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }

Vec2 Direction(float angle) { return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))}; }

Vec2 Rotated(Vec2 v, float angle) {
  const Vec2 axis = Direction(angle);
  return axis * v.x + Perpendicular(axis) * v.y;
}

Vec2 Normalized(Vec2 v) {
  const float size = length(v);
  return size > 1e-5f ? v / size : Vec2(0);
}

Matrix Compose(Vec2 position, float angle, Vec2 scale) {
  const Vec2 axis = angle == 0 ? Vec2(1, 0) : Direction(angle);
  // The columns are the images of the x and y axes, then the translation.
  return {{axis * scale.x, 0}, {Perpendicular(axis) * scale.y, 0}, {position, 1}};
}

}  // namespace fb
