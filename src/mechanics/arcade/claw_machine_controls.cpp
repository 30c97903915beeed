/*
 * Turns touches on the lever and the button into calls on the claw's manager. Dragging only tilts
 * the lever and stores a scale, and Update passes that on each frame, so the claw keeps moving
 * under a still finger.
 */
#include "mechanics/arcade/claw_machine_controls.h"

#include "runtime/input_controller.h"

namespace fb {

namespace {

constexpr float kLeastMove = 0.05f;  ///< of the finger, in world units
constexpr float kPressTime = 0.05f;

}  // namespace

void ClawMachineStickControl::OnStartTouchItem(Vec2 pos) {
  isTouch = true;
  BaseItemController::OnStartTouchItem(pos);
  // Keeps the lever from jumping to the finger. Grabbed at 90 degrees while upright it stores -90,
  // so a finger at 80 tilts it to -10.
  angleDiffrent = SignedAngle(pos - rotateTarget->position(), rotateTarget->right());
  prePos = pos;
}

void ClawMachineStickControl::OnDragItem(Vec2 pos) {
  if (!isTouch || distance(pos, prePos) < kLeastMove) return;
  const float tilt =
      Clamp(DeltaAngle(0, AngleOf(pos - rotateTarget->position()) + angleDiffrent), rotateLimit);
  rotateTarget->SetAngle(tilt);
  prePos = pos;
  // With a limit of 30, a tilt of -10 gives -1/3. Update flips the sign, so the claw goes right at
  // a third of its speed.
  moveScale = tilt / rotateLimit.y;
}

void ClawMachineStickControl::OnEndTouchItem() {
  LetGo();
  BaseItemController::OnEndTouchItem();
}

void ClawMachineStickControl::Validate(Checker& check) const {
  // The upper limit is a divisor in OnDragItem, and 0 must be in range for the lever to rest.
  check.That(rotateLimit.x <= 0 && rotateLimit.y > 0, rotateLimit, "must reach from 0 or less to above 0");
}

void ClawMachineStickControl::Update() {
  if (!isTouch) return;
  if (!InputController::Ins->IsPlaying()) return LetGo();  // no release will come
  clawMachineManager->MoveStick(-moveScale);
}

void ClawMachineStickControl::LetGo() {
  isTouch = false;
  moveScale = 0;
  rotateTarget->SetAngle(0);
  clawMachineManager->MoveStick(0);
}

void ClawMachineButtonControl::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  clawMachineManager->ButtonClick();
  MoveTo(moveY.x);
}

void ClawMachineButtonControl::OnEndTouchItem() {
  BaseItemController::OnEndTouchItem();
  MoveTo(moveY.y);
}

void ClawMachineButtonControl::MoveTo(float y) {
  moveTween = tween().AnchoredMoveY(*moveTarget, y, kPressTime).Linear();
}

}  // namespace fb
