/*
 * Turns the object when the touch starts and judges it when the touch ends, so each judgement sees
 * the new angle. A further tap can undo a solved state.
 */
#include "mechanics/rotate/touch_rotate_item_controller.h"

namespace fb {

void TouchRotateItemController::OnStartTouchItem(Vec2 pos) {
  object().Rotate(rotateStep);
  BaseItemController::OnStartTouchItem(pos);
}

void TouchRotateItemController::OnEndTouchItem() {
  isCheck = Aligned();
  BaseItemController::OnEndTouchItem();
}

bool TouchRotateItemController::Aligned() const {
  return std::ranges::any_of(
      targetRotate, [this](float target) { return std::abs(object().localAngle() - target) <= extraCheck; });
}

}  // namespace fb
