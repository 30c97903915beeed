/*
 * Couples two sliders along one axis: dragging either pushes the other by the same amount the
 * opposite way. Each is clamped to its own borders, so one may stop while its partner goes on.
 * Letting go compares their positions and marks both solved or both unsolved.
 */
#include "mechanics/drag_pull/balance_item_controller.h"

namespace fb {

void BalanceItemController::OtherUpdatePos(float change) {
  Vec2 to = object().position();
  Along(to, checkWay) = Clamp(Along(to, checkWay) + change, moveBorder);
  object().SetPosition(to);
}

void BalanceItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  prePos = pos;
}

void BalanceItemController::OnDragItem(Vec2 pos) {
  const float change = Along(pos - std::exchange(prePos, pos), checkWay);
  OtherUpdatePos(change);
  other->OtherUpdatePos(-change);
}

void BalanceItemController::OnEndTouchItem() {
  const float gap = Along(object().position() - other->object().position(), checkWay);
  isCheck = other->isCheck = std::abs(gap) <= winExtraCheck;
  // Each covers half the gap: at 2.0 and 1.6 the gap is 0.4, and both go to 1.8, borders
  // permitting.
  if (isCheck) {
    other->OtherUpdatePos(gap / 2);
    OtherUpdatePos(-gap / 2);
  }
  BaseItemController::OnEndTouchItem();
}

void BalanceItemController::Validate(Checker& check) const {
  check.That(other.get() != this, other, "must be another slider");
  check.That(moveBorder.x < moveBorder.y, moveBorder, "must leave room to move");
}

}  // namespace fb
