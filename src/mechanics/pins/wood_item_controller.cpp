/*
 * Checks the object's height each frame and reports it solved once, below -6.
 */
#include "mechanics/pins/wood_item_controller.h"

namespace fb {
namespace {

/// World units.
constexpr float kFallenY = -6;

}  // namespace

void WoodItemController::Update() {
  if (isCheck || object().position().y >= kFallenY) return;
  isCheck = true;
  CheckWin();
}

}  // namespace fb
