#include "mechanics/drag_pull/move_one_way_item_controller.h"

namespace fb {
namespace {

/// Rounding must not turn a resting finger into one that pulls back; world units.
constexpr float kRounding = 1e-4f;

}  // namespace

void MoveOneWayItemController::OnDragItem(Vec2 pos) {
  if (isCheck) return;
  const Vec2 way = StepOf(moveWay);
  const float advance = dot(Carried(pos) - object().position(), way);
  if (advance < -kRounding) return StopMoving();

  if (!moveSource.playing()) moveSource.Play(*this, moveSFX);
  PlayEffect(moveEffect);
  object().MoveBy(way * advance);
  curMoveDistant += advance;
  if (curMoveDistant < distantNeed) return;
  isCheck = true;
  StopMoving();
}

void MoveOneWayItemController::OnEndTouchItem() {
  DraggableItem::OnEndTouchItem();
  StopMoving();
}

void MoveOneWayItemController::StopMoving() {
  moveSource.Stop();
  StopEffect(moveEffect);
}

}  // namespace fb
