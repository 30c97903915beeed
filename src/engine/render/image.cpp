/*
 * Draws a sprite over the object's rectangle by the first route that applies: tiled, sliced, whole
 * or partly filled. The first two return before the fit, the fill and the silhouette are looked
 * at. FilledParts gives convex pieces, each drawn as a cut of the same placed sprite.
 */
#include "engine/render/image.h"

#include "engine/render/painter.h"

namespace fb {

void Image::OnLoaded() {
  if (sprite && object().size() == Vec2(0)) SetNativeSize();
}

void Image::Draw(Painter& painter) const {
  if (!sprite) return;
  Rect place = object().rect();
  const Vec2 scale = place.size() / sprite.size;
  if (tiled) return painter.DrawTiled(sprite, Rect::Around({0, 0}, scale), place, color);
  if (border != Vec2(0)) return DrawSliced(painter);

  if (preserveAspect) place = Rect::Around(place.center(), sprite.size * std::min(scale.x, scale.y));
  if (fillAmount >= 1) return painter.DrawSprite(sprite, place, color, silhouette);
  for (const Polygon& part : FilledParts(CornersOf(place))) {
    painter.DrawSpritePart(sprite, place, part, color, silhouette);
  }
}

std::vector<Polygon> Image::FilledParts(const Polygon& outline) const {
  if (fillAmount >= 1) return {outline};
  if (fillAmount <= 0) return {};
  const Rect box = BoundsOf(outline);
  // At 0.25, Left keeps what lies up to a quarter of the width, and Right what lies beyond three
  // quarters.
  const Vec2 grown = box.At(Vec2(fillAmount)), shrunk = box.At(Vec2(1 - fillAmount)), middle = box.center();
  switch (fillOrigin) {
    case FillOrigin::Left:
      return {ClipPolygon(outline, grown, {-1, 0})};
    case FillOrigin::Right:
      return {ClipPolygon(outline, shrunk, {1, 0})};
    case FillOrigin::Bottom:
      return {ClipPolygon(outline, grown, {0, -1})};
    case FillOrigin::Top:
      return {ClipPolygon(outline, shrunk, {0, 1})};
    case FillOrigin::Radial:
      break;
  }
  // The hand starts at 90 degrees, straight up, and turns clockwise: at 0.25 it points right and
  // leaves the top right quarter. Past one half the shape is no longer convex, so it is split at
  // the vertical middle.
  const Vec2 behindHand = Perpendicular(Direction(90 - 360 * fillAmount));
  const Polygon rightHalf = ClipPolygon(outline, middle, {1, 0});
  if (fillAmount <= 0.5f) return {ClipPolygon(rightHalf, middle, behindHand)};
  return {rightHalf, ClipPolygon(ClipPolygon(outline, middle, {-1, 0}), middle, behindHand)};
}

void Image::DrawSliced(Painter& painter) const {
  const auto cuts = [](const Rect& r, Vec2 edge) {
    // Borders wider than the rectangle meet in the middle instead of crossing.
    edge = glm::min(edge, r.size() / 2.f);
    return std::array{r.min(), r.min() + edge, r.max() - edge, r.max()};
  };
  const auto cell = [](const std::array<Vec2, 4>& at, int x, int y) {
    return Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
  };
  const auto source = cuts({0, 0, 1, 1}, Vec2(border) / sprite.size), place = cuts(object().rect(), border);
  for (int i = 0; i < 9; ++i)
    painter.DrawSpritePiece(sprite, cell(source, i % 3, i / 3), cell(place, i % 3, i / 3), color);
}

}  // namespace fb
