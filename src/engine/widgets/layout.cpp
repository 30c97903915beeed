/*
 * Fits a canvas to the view and lines up a row's children.
 */
#include "engine/widgets/layout.h"

namespace fb {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = match;
  const Vec2 view = scene().view().canvasSize(), ratio = view / kReferenceCanvas;
  // Blends the ratios by powers: 2 and 0.5 at a match of 0.5 give 1.
  const float scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
  object().SetScale(scale);
  object().SetSize(view / scale);
}

void RowLayout::LateUpdate() {
  // Cancels the one spacing too many.
  float width = -spacing;
  for (const Object* child : object().children()) width += child->shown() ? child->size().x + spacing : 0;
  float x = object().rect().center().x - width / 2;
  for (Object* child : object().children()) {
    if (!child->shown()) continue;
    // Subtracting the rectangle's left edge allows for any pivot.
    child->SetLocalPosition({x - child->rect().x, child->localPosition().y});
    x += child->size().x + spacing;
  }
}

}  // namespace fb
