/*
 * Turns colliders into convex pieces in world space and caches them. The cache is keyed on the
 * object's revision alone, so a setter that changes the geometry itself has to call
 * InvalidateShapes. Asking for the bounds refreshes the pieces first, which keeps the two in
 * agreement.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace fb {

ConvexShape ConvexShape::FromCorners(std::span<const Vec2> corners, const Matrix& matrix) {
  ConvexShape shape;
  for (Vec2 corner : corners) shape.points.at(shape.count++) = Apply(matrix, corner);
  // Clockwise input or a mirroring matrix gives a negative area. Swapping the first and third
  // corners reverses three or four of them: 0, 1, 2, 3 becomes 2, 1, 0, 3.
  if (SignedArea(shape.corners()) < 0) std::swap(shape.points[0], shape.points[2]);
  return shape;
}

void Collider::Validate(Checker& check) const {
  check.That(friction >= 0, friction, "must not be negative");
  check.That(bounciness >= 0 && bounciness <= 2, bounciness, "must be from 0 to 2");
}

void Collider::Awake() { physics().Add(*this); }

bool Collider::present() const {
  if (!active()) return false;
  const Rigidbody* body = object().GetInParents<Rigidbody>();
  return !body || body->simulated;
}

const std::vector<ConvexShape>& Collider::shapes() const {
  // The exchange stores the current revision and yields the one that the cache was built for.
  if (std::exchange(revision_, object().revision()) != object().revision()) {
    shapes_.clear();
    BuildShapes(shapes_);
    // Starting from the first piece keeps the previous rectangle out of the union. Without pieces
    // the bounds have no size, and queries skip them.
    bounds_ = shapes_.empty() ? Rect::Around(object().position(), {0, 0}) : shapes_.front().Bounds();
    for (const ConvexShape& shape : shapes_) bounds_ = Union(bounds_, shape.Bounds());
  }
  return shapes_;
}

const Rect& Collider::bounds() const {
  shapes();
  return bounds_;
}

void BoxCollider::SetSize(Vec2 newSize) {
  size = newSize;
  InvalidateShapes();
}

void BoxCollider::Validate(Checker& check) const {
  Collider::Validate(check);
  check.That(EffectiveSize().x > 0 && EffectiveSize().y > 0, size, "must be above 0, here or on the object");
}

void BoxCollider::BuildShapes(std::vector<ConvexShape>& shapes) const {
  shapes.push_back(
      ConvexShape::FromCorners(CornersOf(Rect::Around(center(), EffectiveSize())), object().matrix()));
}

void CircleCollider::SetRadius(float newRadius) {
  radius = newRadius;
  InvalidateShapes();
}

void CircleCollider::Validate(Checker& check) const {
  Collider::Validate(check);
  check.That(EffectiveRadius() > 0, radius, "must be above 0, or the object needs a size");
}

void CircleCollider::BuildShapes(std::vector<ConvexShape>& shapes) const {
  const Vec2 stretch = StretchOf(object().matrix());
  // A radius of 10 stretched by 2 and 3 becomes 30.
  shapes.push_back(
      ConvexShape::Circle(object().ToWorld(center()), EffectiveRadius() * std::max(stretch.x, stretch.y)));
}

float CircleCollider::EffectiveRadius() const {
  // An object of 40 by 60 gives 20.
  return radius != 0 ? radius : std::min(object().size().x, object().size().y) / 2;
}

void PolygonCollider::Validate(Checker& check) const {
  Collider::Validate(check);
  check.AtLeast(points, 3);
}

void PolygonCollider::BuildShapes(std::vector<ConvexShape>& shapes) const {
  // The offset applies before the object's matrix, so it turns and scales with the object.
  const Matrix matrix = object().matrix() * Compose(offset);
  for (const auto [a, b, c] : Triangulate(points)) {
    shapes.push_back(ConvexShape::FromCorners(std::array{points[a], points[b], points[c]}, matrix));
  }
}

}  // namespace fb
