/*
 * Builds one outline, from the polygon if there is one, else an ellipse or a rounded rectangle,
 * and paints it in layers from back to front: lip, fill, outline. A partly filled shape is cut up
 * first, and each part is painted that way.
 */
#include "engine/render/shape.h"

#include "engine/render/painter.h"

namespace fb {

void Shape::Validate(Checker& check) const {
  check.That(!sprite, sprite, "belongs on an Image");
  if (!points.empty()) check.AtLeast(points, 3);
}

void Shape::Draw(Painter& painter) const {
  const Rect& rect = object().rect();
  if (points.empty() && rect.empty()) return;
  const Polygon whole = !points.empty() ? points
                        : ellipse       ? Ellipse(rect, painter.PixelsPerUnit())
                                        : RoundedRect(rect, radius, painter.PixelsPerUnit());
  // The lip and the gradient fade along with `color`; the outline can stand alone.
  const Color fade = kWhite.WithAlpha(color.a);
  const auto draw = [&](const Polygon& part) {
    if (lip != 0) {
      // The lowered copy goes first, so that the fill covers all but the strip sticking out below.
      // Without its own colour it is `color` darkened by about a fifth.
      Polygon lowered = part;
      for (Vec2& point : lowered) point.y -= lip;
      painter.FillPolygon(lowered, lipColor ? *lipColor * fade : color * Color{0.82f, 0.8f, 0.8f, 1});
    }
    if (color.a > 0) painter.FillPolygon(part, {color, bottomColor ? *bottomColor * fade : color});
    if (outline > 0) painter.StrokePolygon(part, outline, outlineColor);
  };
  if (fillAmount >= 1) return draw(whole);
  std::ranges::for_each(FilledParts(whole), draw);
}

}  // namespace fb
