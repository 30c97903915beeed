/*
 * Plays a randomly drawn clip for each tap and takes no further tap until it ends.
 * OnStartTouchItem disables the collider and OnCompleteAnim enables it again, whichever clip was
 * drawn.
 */
#include "mechanics/timing/touch_play_animation_controller.h"

namespace fb {

void TouchPlayAnimationController::OnCompleteAnim() {
  isPlayingAnim = false;
  collider->SetEnabled(true);
  Vibrate();
  // Any other clip leaves the item unsolved and open to another tap.
  if (curClip != 0) return;
  PlaySound(checkedSFX);
  isCheck = true;
  BaseItemController::OnEndTouchItem();
}

void TouchPlayAnimationController::OnStartTouchItem(Vec2 pos) {
  if (isPlayingAnim || isCheck) return;
  BaseItemController::OnStartTouchItem(pos);
  curClip = random().Int(0, animClips.size());
  collider->SetEnabled(false);
  isPlayingAnim = true;
  anim->SetAnimation(0, animClips[curClip], false, WhileAlive([this] { OnCompleteAnim(); }));
}

void TouchPlayAnimationController::Validate(Checker& check) const {
  check.NotEmpty(animClips);
  check.Has<Collider>(object());
}

}  // namespace fb
