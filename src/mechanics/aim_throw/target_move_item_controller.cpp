/*
 * Slides the object along the arrow's up axis after a release, and slows it every frame until it
 * touches the goal or runs out of speed. `isMoving` is set at the release and cleared only at the
 * end of a slide that fell short, so touches are ignored on the way, during the return and after a
 * solve.
 */
#include "mechanics/aim_throw/target_move_item_controller.h"

#include "mechanics/aim_throw/bounce.h"

namespace fb {
namespace {

constexpr float kPauseBeforeReturn = 0.4f;  // seconds at rest, so that where it stopped can be seen

}  // namespace

void TargetMoveItemController::Start() {
  targetImage->Hide();
  home = object().position();
}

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
    // A start speed of 10 with a loss of 5 lasts about two seconds.
    curMoveSpeed -= moveAdd * deltaTime();
    if (!physics().Touching(*checkCollider, checkMask).empty()) {
      isCheck = true;
      CheckWin();
      co_return object().Hide();
    }
    curMoveVector = Bounced(curMoveVector, physics().Touching(*checkCollider, wallMask));
    co_await NextFrame();
  }
  if (returnTime > 0) {
    co_await Seconds(kPauseBeforeReturn);
    tween().Move(object(), home, returnTime);
    // Waits as long as the tween runs, so aiming opens again only at home.
    co_await Seconds(returnTime);
  }
  isMoving = false;
}

}  // namespace fb
