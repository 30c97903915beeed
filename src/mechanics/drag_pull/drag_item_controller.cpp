/*
 * Works a stuck item loose by the length of the finger's path, then lets it be carried and
 * dropped. Start switches gravity off and makes the collider a trigger; the first release after
 * coming free undoes both. isCheck divides the two phases, and curDragLength is kept between
 * touches.
 */
#include "mechanics/drag_pull/drag_item_controller.h"

namespace fb {

void DragItemController::OnStartTouchItem(Vec2 pos) {
  PlayEffect(holdEffect);
  DraggableItem::OnStartTouchItem(pos);
  prePos = pos;
  LookAt(pos);
}

void DragItemController::OnDragItem(Vec2 pos) {
  if (isCheck) {
    rigidbody->Halt();  // picked up again, it would gather speed in the hand
    return DraggableItem::OnDragItem(pos);
  }
  // The path counts, not the distance gained: one unit out and one back add two.
  curDragLength += distance(std::exchange(prePos, pos), pos);
  curDragLength >= winDragLength ? ComeFree(pos) : LookAt(pos);
  if (beforeCheckAction == BeforeCheckAction::Scale) Stretch();
  if (beforeCheckAction == BeforeCheckAction::Move) DraggableItem::OnDragItem(pos);
}

void DragItemController::OnEndTouchItem() {
  StopEffect(holdEffect);
  if (isCheck) {
    rigidbody->gravityScale = 1;
    collider->isTrigger = false;
  }
  DraggableItem::OnEndTouchItem();
}

void DragItemController::Validate(Checker& check) const {
  check.Positive(winDragLength);
  if (beforeCheckAction == BeforeCheckAction::Scale) check.Positive(maxScale);
}

void DragItemController::Start() {
  rigidbody->gravityScale = 0;
  collider->isTrigger = true;
  SetShown(extraTurnOff, true);
}

void DragItemController::LookAt(Vec2 finger) {
  if (lookAtMovePos) object().SetAngle(AngleOf(finger - object().position()));
}

void DragItemController::ComeFree(Vec2 finger) {
  StopEffect(holdEffect);
  PlayEffect(passEffect);
  isCheck = true;
  PlaySound(checkedSFX);
  SetShown(extraTurnOff, false);
  // A Move item has followed the finger all along. The others stayed put, so with the old offset
  // they would jump to catch up.
  if (beforeCheckAction != BeforeCheckAction::Move) Grab(finger);
}

void DragItemController::Stretch() {
  Vec2 scale(1);
  // Halfway to winDragLength, a maxScale of 3 gives a scale of 2 on this axis; the other stays at
  // 1.
  Along(scale, scaleWay) = mix(1.f, maxScale, curDragLength / winDragLength);
  object().SetScale(scale);
}

}  // namespace fb
