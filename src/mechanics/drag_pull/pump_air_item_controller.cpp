/*
 * Slides the handle along one axis and turns descents into strokes. A descent below the counting
 * height starts the clip once, and the clip's end calls CountStroke, which moves the needle and
 * the count.
 */
#include "mechanics/drag_pull/pump_air_item_controller.h"

namespace fb {

void PumpAirItemController::OnDragItem(Vec2 pos) {
  if (isCheck) return;
  const float countingHeight = moveLimit.x + checkAddExtra;
  Vec2 to = moveTarget->position();
  Along(to, moveWay) = Along(Carried(pos), moveWay);
  if (to.y < moveTarget->position().y) {
    isMoveDown = true;
  } else if (moveTarget->anchoredPosition().y > countingHeight) {
    isMoveDown = isAdded = false;
  }

  moveTarget->SetPosition(to);
  Vec2 anchored = moveTarget->anchoredPosition();
  // With moveLimit (0, 100) and checkAddExtra 10, the handle must drop below 10 to start a stroke,
  // and be above 10 on a step that does not descend before another can start.
  if (isMoveDown && !isAdded && anchored.y < countingHeight) {
    isAdded = true;
    anim->SetAnimation(0, effect, false, WhileAlive([this] { CountStroke(); }));
  }
  Along(anchored, moveWay) = Clamp(Along(anchored, moveWay), moveLimit);
  moveTarget->SetAnchoredPosition(anchored);
}

void PumpAirItemController::Validate(Checker& check) const {
  check.Positive(numNeed);
  check.Set(effect);
  check.That(moveLimit.x + checkAddExtra < moveLimit.y, moveLimit, "must leave room for a stroke");
}

void PumpAirItemController::CountStroke() {
  PlaySound(checkedSFX);
  if (rotateTarget) {
    rotateTarget->SetAngle(mix(rotateLimit.y, rotateLimit.x, static_cast<float>(curNum) / numNeed));
  }
  if (++curNum == numNeed) isCheck = true;
  CheckWin();
}

}  // namespace fb
