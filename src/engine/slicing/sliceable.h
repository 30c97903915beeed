#pragma once

#include <vector>

#include "engine/polygon.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace fb {

/// A picture that can be cut. Each piece is a copy of the object, beside it in the tree, that shows its own
/// part of the picture and can be cut again.
class Sliceable : public Graphic {
 public:
  Sprite sprite;
  /// What is left of the picture, in canvas units from the pivot; unless set, all of it.
  Polygon outline;
  /// Canvas units by which a cut opens. The siblings on either side make room.
  float gap = 0;

  /// Cuts along a segment in world units and gives the pieces, this one first; none if it stays whole.
  std::vector<Sliceable*> Cut(Vec2 a, Vec2 b);
  /// Slides half the gap away from the line through two world points.
  void DriftAwayFrom(Vec2 a, Vec2 b);

  void OnLoaded() override;
  void Validate(Checker& check) const override;
  void Animate() override;
  void Draw(Painter& painter) const override;

  COMPONENT(Sliceable, Graphic, sprite, outline, gap)

 private:
  Vec2 drift_{0};  ///< the way still to go, in world units
};

/// What became of one object that was cut.
struct Slice {
  std::vector<Sliceable*> pieces;
};

/// Cuts every active Sliceable under `root` along a segment in world units, and lets the pieces part.
std::vector<Slice> SliceAlong(Object& root, Vec2 a, Vec2 b);

}  // namespace fb
