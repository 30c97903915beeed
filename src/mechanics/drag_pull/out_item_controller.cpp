#include "mechanics/drag_pull/out_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/play_area.h"

namespace fb {

void OutItemController::Update() {
  if (isCheck || !physics().Touching(*collider, checkMask).empty()) return;
  isCheck = true;
  CheckWin();
}

void OutItemController::OnEndTouchItem() {
  const Vec2 at = object().position();
  // What is drawn must clear the prompt and the banner, and a picture may be larger than its collider.
  const Vec2 half = object().rect().size() * glm::abs(object().worldScale()) / (2 * kCanvasPerWorld);
  const Vec2 inside = glm::clamp(at, kPlayArea.min() + half, kPlayArea.max() - half);
  if (inside != at) returnTween = tween().Move(object(), inside, 0.25f);
  DraggableItem::OnEndTouchItem();
}

}  // namespace fb
