#pragma once

#include <cstdint>

#include "engine/math.h"

namespace fb {

/// A rectangle placed in its parent's rectangle. Local values are canvas units in the parent's space;
/// position() and angle() are the world's. Angles are degrees and read back in [0, 360).
class Transform {
 public:
  /// Where the pivot is, in world units. Setting it does nothing under a parent scaled to zero.
  Vec2 position() const { return Vec2(matrix()[2]); }
  void SetPosition(Vec2 world);
  void SetX(float x) { SetPosition({x, position().y}); }
  void SetY(float y) { SetPosition({position().x, y}); }
  void MoveBy(Vec2 world) { SetPosition(position() + world); }

  /// From the parent's pivot.
  Vec2 localPosition() const { return AnchorPoint() + anchoredPosition_; }
  void SetLocalPosition(Vec2 local) { SetAnchoredPosition(local - AnchorPoint()); }

  /// From the anchors; the same as the local position while anchors and pivots are central.
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { Set(anchoredPosition_, position); }

  float angle() const { return Placed().angle; }
  void SetAngle(float world);
  float localAngle() const { return localAngle_; }
  void SetLocalAngle(float angle) { Set(localAngle_, WrapAngle(angle)); }
  void Rotate(float degrees) { SetLocalAngle(localAngle_ + degrees); }
  /// The object's own axes as world directions; its own scale does not flip them.
  Vec2 right() const { return Direction(angle()); }
  Vec2 up() const { return Perpendicular(right()); }

  Vec2 scale() const { return scale_; }
  void SetScale(Vec2 scale) { Set(scale_, scale); }
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  /// The product of the scales from here up.
  Vec2 worldScale() const { return parent_ ? parent_->worldScale() * scale_ : scale_; }

  /// In the object's own space, whose origin is the pivot.
  const Rect& rect() const { return Placed().rect; }
  Vec2 size() const { return rect().size(); }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorBox().size()); }
  /// The size less that of the anchor box.
  void SetSizeDelta(Vec2 delta) { Set(sizeDelta_, delta); }

  /// Fractions of the parent's rectangle.
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  /// Puts the lower-left and upper-right corners this far from those of the anchor box.
  void SetOffsets(Vec2 min, Vec2 max);
  /// A fraction of the own rectangle. Changing it moves the rectangle, not the position.
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { Set(pivot_, pivot); }

  /// From the object's own space to the world.
  const Matrix& matrix() const { return Placed().matrix; }
  Vec2 ToWorld(Vec2 local) const { return Apply(matrix(), local); }
  /// The pivot, when the object is scaled to zero.
  Vec2 ToLocal(Vec2 world) const;
  bool Contains(Vec2 world) const { return !Collapsed() && rect().Contains(ToLocal(world)); }
  /// Changes whenever the rectangle or its place in the world does.
  uint32_t revision() const { return Placed().revision; }

 protected:
  void Attach(const Transform* parent);
  void CopyPlacement(const Transform& other);

 private:
  /// What follows from the values below and the parent's; worked out when asked for.
  struct Placement {
    Rect rect;
    Matrix matrix{1};
    float angle = 0;
    uint32_t revision = 0;
    uint32_t parentRevision = 0;
    bool stale = true;
  };

  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    placement_.stale = true;
  }
  const Placement& Placed() const;
  Rect AnchorBox() const;
  Vec2 AnchorPoint() const { return AnchorBox().At(pivot_); }
  bool Collapsed() const;

  const Transform* parent_ = nullptr;
  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  Vec2 anchoredPosition_{0}, sizeDelta_{0}, scale_{1};
  float localAngle_ = 0;
  mutable Placement placement_;
};

}  // namespace fb
