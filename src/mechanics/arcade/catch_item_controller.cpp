/*
 * Slides the catcher along one axis and stacks what falls on it. Both a drag and each frame's
 * Update look for a catch, so things land on a resting catcher too. Each catch raises the wanted
 * `posId` by one, and the last one ends the level.
 */
#include "mechanics/arcade/catch_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/game_manager.h"
#include "services/vibrate_manager.h"

namespace fb {

void CatchItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  offSet = pos - object().position();
}

void CatchItemController::OnDragItem(Vec2 pos) {
  if (isCheck) return;
  Vec2 at = object().position();
  Along(at, moveWay) = Along(pos - offSet, moveWay);
  object().SetPosition(at);
  TryCatch();
}

void CatchItemController::Validate(Checker& check) const {
  check.Positive(numStep);
  check.Set(checkMask);
}

void CatchItemController::TryCatch() {
  // Only the last catch asks for the win, so it must not happen while the level is lost and may yet go on.
  if (isCheck || !GameManager::Ins->playing()) return;
  const Vec2 box = checkPos->position();
  for (Collider* hit : physics().InBox(box, checkBoxSize, checkMask)) {
    auto* item = hit->Get<WinPosCheck>();
    // Takes one thing at a time. Others are passed over, as is one that has sunk to the middle of
    // the box or below.
    if (item && item->posId == curStep && item->object().position().y > box.y) return Catch(*item, *hit);
  }
}

void CatchItemController::Catch(WinPosCheck& item, Collider& collider) {
  item.object().SetParent(object());
  // A stacked thing must not be met again by the box.
  item.SetEnabled(false);
  collider.SetEnabled(false);
  PlaySound(catchSFX);
  checkPos->SetAnchoredPosition(checkPos->anchoredPosition() + checkBoxAdd);
  Vibrate();
  // With numStep 3 the ids 0, 1 and 2 are caught, and the third catch brings curStep to 3.
  if (++curStep < numStep) return;
  isCheck = true;
  PlayEffect(endEffect);
  CheckWin();
}

}  // namespace fb
