/*
 * Measures finger moves and angles for the items that turn, and runs their sound.
 */
#include "mechanics/rotate/turning_item.h"

namespace fb {

void TurningItem::OnEndTouchItem() {
  moveSource.Stop();
  BaseItemController::OnEndTouchItem();
}

bool TurningItem::FingerMoved(Vec2 pos, float leastMove) {
  if (distance(pos, prePos) < leastMove) {
    moveSource.Stop();
    return false;
  }
  if (!moveSource.playing()) moveSource.Play(*this, moveSFX);
  // Updated only by moves that count, so that slow ones add up.
  prePos = pos;
  return true;
}

float TurningItem::TurnTowards(Vec2 pos) const {
  return SignedAngle(rotateTarget->right(), pos - rotateTarget->position());
}

}  // namespace fb
