#include "mechanics/aim_throw/target_move_item_controller.h"

#include "mechanics/aim_throw/bounce.h"

namespace fb {

void TargetMoveItemController::OnStartTouchItem(Vec2 pos) {
  if (!isMoving) BaseItemController::OnStartTouchItem(pos);
}

void TargetMoveItemController::OnDragItem(Vec2 pos) {
  if (isMoving) return;
  targetImage->Show();
  AimAway(*targetImage, object().position(), pos);
}

void TargetMoveItemController::OnEndTouchItem() {
  if (isMoving) return;
  BaseItemController::OnEndTouchItem();
  isMoving = true;
  curMoveSpeed = startMoveSpeed;
  curMoveVector = targetImage->up();
  targetImage->Hide();
  StartRoutine(MoveIE());
  PlaySound(checkedSFX);
}

Routine TargetMoveItemController::MoveIE() {
  while (curMoveSpeed > 0) {
    object().MoveBy(curMoveVector * curMoveSpeed * deltaTime());
    curMoveSpeed -= moveAdd * deltaTime();
    if (!physics().Touching(*checkCollider, checkMask).empty()) {
      isCheck = true;
      CheckWin();
      co_return object().Hide();
    }
    curMoveVector = Bounced(curMoveVector, physics().Touching(*checkCollider, wallMask));
    co_await NextFrame();
  }
  isMoving = false;
}

}  // namespace fb
