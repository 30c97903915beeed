/*
 * Hands the points to the painter in the object's space or the world's, with the width converted
 * to match.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"

namespace fb {

void LineRenderer::Draw(Painter& painter) const {
  if (!local) painter.matrix = painter.canvasMatrix * Compose({0, 0}, 0, Vec2(kCanvasPerWorld));
  painter.DrawLine(points, local ? width : width / kCanvasPerWorld, color, endColor.value_or(color));
}

}  // namespace fb
