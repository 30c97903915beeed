/*
 * Measures the straight distance from the first touch to the last drag, picks a clip by it, and
 * lets the end of that clip decide what follows. `isPlayingAnim` shuts out touches from the
 * release until the clip ends.
 */
#include "mechanics/aim_throw/throw_item_controller.h"

namespace fb {

void ThrowItemController::OnStartTouchItem(Vec2 pos) {
  if (isPlayingAnim) return;
  BaseItemController::OnStartTouchItem(pos);
  startPos = prePos = pos;
}

void ThrowItemController::OnDragItem(Vec2 pos) {
  if (!isPlayingAnim) prePos = pos;
}

void ThrowItemController::OnEndTouchItem() {
  // A touch that began during a clip left no start point, so its release throws nothing.
  if (isPlayingAnim || !startPos) return;
  const float swipe = distance(prePos, *startPos);
  startPos.reset();
  isPlayingAnim = true;
  // With a range of 2 to 5, a swipe of 1.5 is too short, 5 succeeds and 6 is too long.
  const Clip clip = swipe < winRange.x ? kTooShort : swipe > winRange.y ? kTooLong : kSuccess;
  missing_ = clip != kSuccess;
  anim->SetAnimation(0, animClip[clip], false, WhileAlive([this] { missing_ ? Rest() : Succeed(); }));
}

void ThrowItemController::Validate(Checker& check) const {
  check.That(winRange.y > 0 && winRange.x <= winRange.y, winRange, "must be a range of lengths");
  check.That(std::ranges::count(animClip, ClipName{}) == 0, animClip, "must all be set");
}

void ThrowItemController::Start() {
  anim->onEvent.Subscribe(this, [this](int track, const std::string& name) {
    if (missing_ && track == 0 && name == "call_back") PlayOverlay();
  });
  Rest();
}

void ThrowItemController::Rest() {
  isPlayingAnim = missing_ = false;
  anim->SetAnimation(0, animClip[kIdle], false);
}

void ThrowItemController::Succeed() {
  isPlayingAnim = false;
  isCheck = true;
  BaseItemController::OnEndTouchItem();
}

void ThrowItemController::PlayOverlay() {
  anim->SetAnimation(1, animClip[kOverlay], false, WhileAlive([this] { anim->ClearTrack(1); }));
}

}  // namespace fb
