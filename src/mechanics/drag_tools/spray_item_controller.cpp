/*
 * Each drag moves the tool, its y kept within yLimit, and then steps the target under the nozzle
 * if the last look found the same one.
 */
#include "mechanics/drag_tools/spray_item_controller.h"

#include "engine/physics/physics.h"

namespace fb {

void SprayItemController::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  PlayEffect(holdEffect);
  holdSource.Play(*this, holdSFX, /*positional=*/true);
}

void SprayItemController::OnDragItem(Vec2 pos) {
  object().SetPosition(WithinLimits(Carried(pos), kNoLimit, yLimit));
  const Hits hits = physics().InCircle(checkPos->position(), circleCastRadius, checkMask);
  // Finding nothing keeps curPos, so coming back to the same target steps it at once.
  if (hits.empty()) return;
  WinPosCheck* target = hits.OnFirst<WinPosCheck>();
  // With A, A, B, B under the nozzle in four frames, A gets a step in the second and B in the
  // fourth.
  if (target && target == curPos) target->AddStep();
  curPos = target;
}

void SprayItemController::OnEndTouchItem() {
  DraggableItem::OnEndTouchItem();
  OnCancelTouchItem();
}

void SprayItemController::OnCancelTouchItem() {
  StopEffect(holdEffect);
  holdSource.Stop();
}

}  // namespace fb
