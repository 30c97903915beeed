/*
 * Turns the object while it is dragged and compares its local angle with the target. A change in
 * or out of tolerance during the drag swaps the effects; letting go within it marks the item
 * solved, and the win check follows once the snap has finished.
 */
#include "mechanics/rotate/rotate_item_controller.h"

#include "services/vibrate_manager.h"

namespace fb {
namespace {

constexpr float kLeastMove = 0.01f;  // world units
constexpr float kSnapSeconds = 0.3f;

}  // namespace

void RotateItemController::OnStartTouchItem(Vec2 pos) {
  prePos = pos;
  BaseItemController::OnStartTouchItem(pos);
}

void RotateItemController::OnDragItem(Vec2 pos) {
  if (!TurnFor(pos) || !rightAreaEffect || Aligned() == isInRight) return;
  isInRight = !isInRight;
  if (isInRight) return rightAreaEffect->Play();
  rightAreaEffect->Stop();
  PlayEffect(normalEffect);
}

void RotateItemController::OnEndTouchItem() {
  isCheck = Aligned();
  if (!isCheck) return;
  StopEffect(rightAreaEffect);
  Vibrate();
  tween().LocalRotate(object(), targetRotate, kSnapSeconds).Linear().OnComplete([] { CheckWin(); });
}

void RotateItemController::Validate(Checker& check) const {
  check.Positive(extraCheck);
  check.That(rotateType == RotateType::FollowHand || rotateStep != 0, rotateStep, "must not be 0");
}

bool RotateItemController::TurnFor(Vec2 finger) {
  if (rotateType == RotateType::FollowHand) {
    const Vec2 toFinger = finger - object().position();
    // A finger right on the pivot gives no direction to point in.
    if (toFinger == Vec2(0)) return false;
    // For a finger straight above, the angle is 90: Up turns the object to 0, Right to 90.
    object().SetAngle(AngleOf(toFinger) - (rotateWay == RotateWay::Up ? 90 : 0));
    return true;
  }
  if (distance(finger, prePos) < kLeastMove) return false;
  // Only the sign of the sideways move counts, not its length: a rotateStep of 90 turns 1.5
  // degrees in a frame of 1/60 s.
  object().Rotate((finger.x < prePos.x ? -rotateStep : rotateStep) * deltaTime());
  prePos = finger;
  return true;
}

}  // namespace fb
