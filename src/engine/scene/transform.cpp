/*
 * Works out rectangles, matrices and angles from anchors, offsets and the parent's placement.
 * Setters only mark the cached placement stale; Placed rebuilds it on demand, asking the parent
 * first, so changes further up arrive through revision numbers.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace fb {
namespace {

float AreaScale(const Matrix& m) { return Cross(Vec2(m[0]), Vec2(m[1])); }

/// Under a mirror, a child's turns run the other way.
float Handedness(const Matrix& m) { return AreaScale(m) < 0 ? -1 : 1; }

}  // namespace

void Transform::SetPosition(Vec2 world) {
  if (!parent_) return SetLocalPosition(world * kCanvasPerWorld);
  if (!parent_->Collapsed()) SetLocalPosition(parent_->ToLocal(world));
}

void Transform::SetAngle(float world) {
  // Undoes the sum in Placed: under a mirrored parent at 30, a world angle of 50 becomes -20,
  // stored as 340.
  SetLocalAngle(parent_ ? (world - parent_->angle()) * Handedness(parent_->matrix()) : world);
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  Set(anchorMin_, min);
  Set(anchorMax_, max);
}

// With a pivot of 0.5, offsets of 10 and -20 give a size delta of -30 and an anchored position of
// -5.
void Transform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(mix(min, max, pivot_));
}

Vec2 Transform::ToLocal(Vec2 world) const {
  return Collapsed() ? Vec2(0) : Apply(glm::affineInverse(matrix()), world);
}

void Transform::Attach(const Transform* parent) {
  parent_ = parent;
  // A new parent may happen to have the revision of the old one, so comparing revisions is not
  // enough here.
  placement_.stale = true;
}

void Transform::CopyPlacement(const Transform& other) {
  // The assignment below overwrites the parent too, so it is kept and attached again.
  const Transform* parent = parent_;
  *this = other;
  Attach(parent);
}

const Transform::Placement& Transform::Placed() const {
  static const Placement kWorld{.rect = {}, .matrix = Compose({0, 0}, 0, Vec2(1 / kCanvasPerWorld))};
  const Placement& above = parent_ ? parent_->Placed() : kWorld;
  Placement& p = placement_;
  if (!p.stale && p.parentRevision == above.revision) return p;

  const Rect box = Rect::FromCorners(above.rect.At(anchorMin_), above.rect.At(anchorMax_));
  const Vec2 size = box.size() + sizeDelta_;
  p.rect = {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  p.matrix = above.matrix * Compose(box.At(pivot_) + anchoredPosition_, localAngle_, scale_);
  p.angle = WrapAngle(above.angle + localAngle_ * Handedness(above.matrix));
  p.parentRevision = above.revision;
  p.stale = false;
  ++p.revision;
  return p;
}

Rect Transform::AnchorBox() const {
  const Rect area = parent_ ? parent_->rect() : Rect();
  return Rect::FromCorners(area.At(anchorMin_), area.At(anchorMax_));
}

bool Transform::Collapsed() const { return std::abs(AreaScale(matrix())) < 1e-16f; }

}  // namespace fb
