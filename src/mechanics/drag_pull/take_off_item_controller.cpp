#include "mechanics/drag_pull/take_off_item_controller.h"

namespace fb {

void TakeOffItemController::OnEndTouchItem() {
  if (distance(object().position(), startPos) >= movePassDistant) {
    PlaySound(checkedSFX);
    isCheck = true;
    object().Hide();
  }
  DraggableItem::OnEndTouchItem();
}

}  // namespace fb
