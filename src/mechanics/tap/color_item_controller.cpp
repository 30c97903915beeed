/*
 * Judges the touch at once; a wrong choice leaves isCheck and the tick alone.
 */
#include "mechanics/tap/color_item_controller.h"

namespace fb {

void ColorItemController::OnStartTouchItem(Vec2 pos) {
  TappedItem::OnStartTouchItem(pos);
  if (!isRight) return OnLose();
  isCheck = true;
  SetShown(tickObject, true);
}

}  // namespace fb
