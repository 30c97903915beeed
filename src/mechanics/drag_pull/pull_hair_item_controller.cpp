/*
 * Tugs one body until the finger is breakDistant from where the touch began; isCheck then sends
 * drags to the base class and makes a release hide the object.
 */
#include "mechanics/drag_pull/pull_hair_item_controller.h"

namespace fb {

void PullHairItemController::OnDragItem(Vec2 pos) {
  if (isCheck) return TuggedItem::OnDragItem(pos);
  if (Tug(pos) < breakDistant) return;
  PlaySound(checkedSFX);
  isCheck = true;
  Grab(pos);
  SetShown(turnOffObject, false);
  for (Rigidbody* body : turnOffRigi) body->simulated = false;
}

void PullHairItemController::OnEndTouchItem() {
  if (isCheck) object().Hide();
  TuggedItem::OnEndTouchItem();
}

}  // namespace fb
