#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/polygon.h"
#include "engine/scene/component.h"

namespace fb {

/// A convex polygon wound counter-clockwise, or a circle: one point with a radius.
struct ConvexShape {
  std::array<Vec2, 4> points{};
  int count = 0;
  float radius = 0;

  static ConvexShape Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
  /// Three or four corners, wound either way, taken through `matrix`.
  static ConvexShape FromCorners(std::span<const Vec2> corners, const Matrix& matrix = Matrix(1));

  std::span<const Vec2> corners() const { return {points.data(), static_cast<size_t>(count)}; }
  Rect Bounds() const { return BoundsOf(corners()).Grown(Vec2(radius)); }
};

/// An area that queries find. Unless it is a trigger it is also solid: it moves with the nearest Rigidbody
/// at or above it, and without one it is a fixed obstacle. Sizes are local units.
class Collider : public Component {
 public:
  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;
  /// Two solids meet only if each has the other's layer here.
  LayerMask collidesWith = LayerMask::All();

  void Validate(Checker& check) const override;
  void Awake() override;

  /// Active, and not part of a body that is out of the simulation.
  bool present() const;
  /// The convex pieces in world units, as the transform is now.
  const std::vector<ConvexShape>& shapes() const;
  /// In world units.
  const Rect& bounds() const;

  COMPONENT(Collider, Component, isTrigger, friction, bounciness, collidesWith, offset)

 protected:
  /// From the middle of the object's rectangle.
  Vec2 offset{0};

  Vec2 center() const { return object().rect().center() + offset; }
  virtual void BuildShapes(std::vector<ConvexShape>& shapes) const = 0;
  void InvalidateShapes() { revision_ = 0; }

 private:
  mutable std::vector<ConvexShape> shapes_;
  mutable Rect bounds_;
  mutable uint32_t revision_ = 0;
};

class BoxCollider : public Collider {
 public:
  void SetSize(Vec2 newSize);
  void Validate(Checker& check) const override;

  COMPONENT(BoxCollider, Collider, size)

 private:
  void BuildShapes(std::vector<ConvexShape>& shapes) const override;
  Vec2 EffectiveSize() const { return size == Vec2(0) ? object().size() : Vec2(size); }

  Pair size;  ///< unless set, that of the object
};

/// Under an uneven scale it stays round and takes the larger one.
class CircleCollider : public Collider {
 public:
  void SetRadius(float newRadius);
  void Validate(Checker& check) const override;

  COMPONENT(CircleCollider, Collider, radius)

 private:
  void BuildShapes(std::vector<ConvexShape>& shapes) const override;
  float EffectiveRadius() const;

  float radius = 0;  ///< unless set, the largest that fits the object
};

/// Any outline that does not cross itself; its points count from the object's pivot.
class PolygonCollider : public Collider {
 public:
  const Polygon& outline() const { return points; }
  void Validate(Checker& check) const override;

  COMPONENT(PolygonCollider, Collider, points)

 private:
  void BuildShapes(std::vector<ConvexShape>& shapes) const override;

  Polygon points;
};

}  // namespace fb
