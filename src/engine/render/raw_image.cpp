/*
 * Draws either a tiled sprite or, for a render texture whose camera is active, the layers which
 * that camera shows, scaled into the object's rectangle and blended in as one sheet.
 */
#include "engine/render/raw_image.h"

#include "engine/render/painter.h"

namespace fb {

void RawImage::Draw(Painter& painter) const {
  const Rect& rect = object().rect();
  if (!texture) return painter.DrawTiled(sprite, uvRect, rect, color);
  if (!texture->camera || !texture->camera->active()) return;

  // Fading waits until the sheet is whole; otherwise overlapping objects would show through each
  // other.
  const float alpha = std::exchange(painter.alpha, 1);
  painter.matrix *= Compose(rect.center(), 0, rect.size() / scene().view().canvasSize());
  painter.BeginLayer();
  painter.drawLayers(texture->camera->cullingMask);
  painter.EndLayer(Blend::Over, alpha * color.a);
}

}  // namespace fb
