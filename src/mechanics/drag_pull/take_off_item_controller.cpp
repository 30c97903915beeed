#include "mechanics/drag_pull/take_off_item_controller.h"

#include "mechanics/common/refusal.h"

namespace fb {
namespace {

constexpr float kBarelyMoved = 0.2f;  // world units: less than this was a tap

}  // namespace

void TakeOffItemController::OnEndTouchItem() {
  if (distance(object().position(), startPos) >= movePassDistant) {
    PlaySound(checkedSFX);
    isCheck = true;
    object().Hide();
  } else if (distance(object().position(), startPos) < kBarelyMoved) {
    Wobble(tween(), object());
  }
  DraggableItem::OnEndTouchItem();
}

}  // namespace fb
