#include "mechanics/drag_pull/out_item_controller.h"

#include "engine/physics/physics.h"

namespace fb {

void OutItemController::Update() {
  if (isCheck || !physics().Touching(*collider, checkMask).empty()) return;
  isCheck = true;
  CheckWin();
}

}  // namespace fb
