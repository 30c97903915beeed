/*
 * A tap on a spot marks it and its `other`, and the flag set on both makes either ignore further
 * taps.
 */
#include "mechanics/tap/find_difference_item_controller.h"

namespace fb {

void FindDifferenceItemController::SetCheck() {
  isCheck = true;
  checkCircle->Show();
}

void FindDifferenceItemController::OnStartTouchItem(Vec2 pos) {
  if (isCheck) return;
  TappedItem::OnStartTouchItem(pos);
  SetCheck();
  other->SetCheck();
}

}  // namespace fb
