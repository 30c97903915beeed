/*
 * Cuts pictures along a line and lets the pieces slide apart. SliceAlong makes all the cuts first,
 * then calls DriftAwayFrom, which only adds to drift_. Animate spends that distance over the
 * following frames, while Draw shows the part of the sprite inside the outline.
 */
#include "engine/slicing/sliceable.h"

#include <numeric>

#include "engine/render/painter.h"
#include "engine/slicing/cut_polygon.h"

namespace fb {
namespace {

/// How quickly a piece closes the rest of its way, a second.
constexpr float kDriftRate = 18;

}  // namespace

std::vector<Sliceable*> Sliceable::Cut(Vec2 a, Vec2 b) {
  std::vector<Sliceable*> pieces;
  for (Polygon& part : CutPolygon(outline, object().ToLocal(a), object().ToLocal(b))) {
    Sliceable& piece = pieces.empty() ? *this : CopyOf(*this, *object().parent());
    piece.object().SetSiblingIndex(object().siblingIndex());
    piece.outline = std::move(part);
    // Not one of the fields listed in COMPONENT, so it is handed on here.
    piece.drift_ = drift_;
    pieces.push_back(&piece);
  }
  return pieces;
}

void Sliceable::DriftAwayFrom(Vec2 a, Vec2 b) {
  const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2(0)) / float(outline.size());
  // With a gap of 20, each side moves 10 canvas units, converted to world units.
  const float side = Cross(b - a, object().ToWorld(middle) - a) > 0 ? 1 : -1;
  drift_ += Perpendicular(Normalized(b - a)) * (side * gap / 2 / kCanvasPerWorld);
}

void Sliceable::OnLoaded() {
  // The size comes first, because the default outline is taken from the rect.
  if (object().size() == Vec2(0)) object().SetSize(sprite.size);
  if (outline.empty()) outline = CornersOf(object().rect());
}

void Sliceable::Validate(Checker& check) const {
  check.Set(sprite);
  check.AtLeast(outline, 3);
}

void Sliceable::Animate() {
  if (length(drift_) < 1e-4f) return;
  // At 60 frames a second this is 0.3 of the rest; the clamp keeps a long frame from overshooting.
  const Vec2 step = drift_ * Clamp01(kDriftRate * deltaTime());
  object().MoveBy(step);
  drift_ -= step;
}

void Sliceable::Draw(Painter& painter) const {
  painter.DrawSpritePart(sprite, object().rect(), outline, color);
}

std::vector<Slice> SliceAlong(Object& root, Vec2 a, Vec2 b) {
  std::vector<Slice> slices;
  for (Sliceable* whole : root.GetAll<Sliceable>()) {
    if (!whole->active()) continue;
    if (Slice slice{whole->Cut(a, b)}; !slice.pieces.empty()) slices.push_back(std::move(slice));
  }
  // A second walk, to reach the new copies and the uncut siblings too.
  for (Sliceable* piece : root.GetAll<Sliceable>()) {
    const auto isBeside = [piece](const Slice& slice) {
      return slice.pieces[0]->object().parent() == piece->object().parent();
    };
    if (std::ranges::any_of(slices, isBeside)) piece->DriftAwayFrom(a, b);
  }
  return slices;
}

}  // namespace fb
