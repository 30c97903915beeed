/*
 * Flips isCheck at each touch and shows the object that matches.
 */
#include "mechanics/tap/change_state_item_controller.h"

namespace fb {

void ChangeStateItemController::OnStartTouchItem(Vec2 pos) {
  // Returning before the base call leaves a locked switch wholly untouched by the tap.
  if (isCheck && lockState) return;
  TappedItem::OnStartTouchItem(pos);
  isCheck = !isCheck;
  if (isCheck) PlaySound(checkedSFX);
  ShowState();
}

void ChangeStateItemController::ShowState() {
  onState->SetShown(isCheck);
  offState->SetShown(!isCheck);
}

}  // namespace fb
