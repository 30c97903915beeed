#pragma once

#include "engine/polygon.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace fb {

/// Where a partly filled image fills from. Radial goes clockwise from the top.
enum class FillOrigin { Left, Right, Bottom, Top, Radial };

/// A sprite over the object's rectangle. An object without a size takes the sprite's.
class Image : public Graphic {
 public:
  Sprite sprite;
  float fillAmount = 1;
  FillOrigin fillOrigin = FillOrigin::Left;
  /// Only the picture's outline, flat in `color`.
  bool silhouette = false;
  /// Fits the sprite into the rectangle instead of stretching it.
  bool preserveAspect = false;
  /// Repeats the sprite at its native size from the middle.
  bool tiled = false;
  /// Of a sliced image: how many canvas units at the sides, and at the top and bottom, do not stretch.
  Pair border;

  void SetNativeSize() { object().SetSize(sprite.size); }

  void OnLoaded() override;
  void Draw(Painter& painter) const override;

  COMPONENT(Image, Graphic, sprite, fillAmount, fillOrigin, silhouette, preserveAspect, tiled, border)

 protected:
  /// The pieces of a convex outline that `fillAmount` leaves.
  std::vector<Polygon> FilledParts(const Polygon& outline) const;

 private:
  void DrawSliced(Painter& painter) const;
};

}  // namespace fb
