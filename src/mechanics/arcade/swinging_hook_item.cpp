/*
 * Swings the hook to and fro until a touch pauses it and calls Launch. Touches are then ignored
 * until ResumeSwing, which the derived class must call once the hook is back.
 */
#include "mechanics/arcade/swinging_hook_item.h"

namespace fb {

void SwingingHookItem::OnStartTouchItem(Vec2 pos) {
  if (isAnimRuning) return;
  BaseItemController::OnStartTouchItem(pos);
  isAnimRuning = true;
  rotateTween.Pause();
  Launch();
}

void SwingingHookItem::Validate(Checker& check) const {
  check.Positive(numNeed, hookRotateTime);
  check.That(std::abs(hookRotateLimit.x) < 90 && std::abs(hookRotateLimit.y) < 90, hookRotateLimit,
             "must keep the hook pointing down");
}

void SwingingHookItem::Start() {
  hook->SetAngle(hookRotateLimit.x);
  rotateTween = tween()
                    .Rotate(*hook, hookRotateLimit.y, hookRotateTime)
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void SwingingHookItem::ResumeSwing() {
  isAnimRuning = false;
  rotateTween.Resume();
}

void SwingingHookItem::Score() {
  PlaySound(checkedSFX);
  if (++curNum < numNeed) return;
  // The swing ends for good at the win, so a derived class checks isCheck before resuming.
  rotateTween.Kill();
  isCheck = true;
  CheckWin();
}

}  // namespace fb
