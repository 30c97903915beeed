/*
 * Drives a head forward every frame from the first touch on, and collects the targets it runs
 * into. The finger only steers: a touch sets the middle of the joystick, a drag turns the head to
 * one of four headings, and a release hides the joystick while the head runs on. Each frame moves
 * before it collects, until enough targets set `isCheck`.
 */
#include "mechanics/arcade/auto_move_collect_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

namespace {

constexpr float kLeastStep = 0.05f;  ///< world units; a shorter step is not taken

/// A straight run stays one segment, so that a long trail costs little to draw.
void Extend(std::vector<Vec2>& trail, Vec2 point) {
  if (trail.size() >= 2) {
    const Vec2 last = trail.back(), before = trail[trail.size() - 2];
    // For (0, 0) and (1, 0), a new point (2, 0) has the same direction and replaces (1, 0); a new
    // point (1, 1) turns, so the corner stays.
    if (distance(Normalized(last - before), Normalized(point - last)) < 1e-3f) trail.pop_back();
  }
  trail.push_back(point);
}

}  // namespace

float JoystickHeading(Vec2 push) {
  // The strict comparison leaves the upper diagonals to the sides: (1, 1) gives 0 and (-1, 1)
  // gives 180, while (1, -1) gives -90.
  if (push.y > std::abs(push.x)) return 90;
  if (push.y < 0 && -push.y >= std::abs(push.x)) return -90;  // both lower diagonals included
  return push.x < 0 ? 180 : 0;
}

void AutoMoveCollectItemController::OnStartTouchItem(Vec2 pos) {
  if (isCheck) return;
  BaseItemController::OnStartTouchItem(pos);
  ShowJoystick(true);
  pad->SetPosition(pos);
  thumb->SetPosition(pos);
  prePos = pos;
  isStart = true;
}

void AutoMoveCollectItemController::OnDragItem(Vec2 pos) {
  if (isCheck) return;
  const Vec2 push = pos - prePos;
  thumb->SetPosition(length(push) > maxRadius ? prePos + maxRadius * Normalized(push) : prePos);
  moveTarget->SetAngle(JoystickHeading(push));
}

void AutoMoveCollectItemController::OnEndTouchItem() {
  ShowJoystick(false);
  BaseItemController::OnEndTouchItem();
}

void AutoMoveCollectItemController::Validate(Checker& check) const {
  check.Positive(numStep);
  check.Set(checkMask);
  // At exactly 0.05 units a frame, Advance would reject the step, so the speed has to be greater.
  check.That(moveSpeed > kLeastStep * Time::kFrameRate, moveSpeed,
             "must be above 3, or the head stands still");
  if (lineEffect) check.Set(effectPos);
}

void AutoMoveCollectItemController::Start() {
  PlayEffect(playingEffect);
  ShowJoystick(false);
  if (lineEffect) lineEffect->points = {moveTarget->position()};
}

void AutoMoveCollectItemController::Update() {
  if (isCheck || !isStart) return;
  Advance();
  Collect();
}

void AutoMoveCollectItemController::ShowJoystick(bool shown) {
  pad->SetShown(shown);
  thumb->SetShown(shown);
}

void AutoMoveCollectItemController::Advance() {
  const Vec2 from = moveTarget->position();
  const Vec2 ahead = from + moveTarget->right() * deltaTime() * moveSpeed;
  const Vec2 to{Clamp(ahead.x, {moveLimitLeft->position().x, moveLimitRight->position().x}),
                Clamp(ahead.y, {moveLimitBottom->position().y, moveLimitTop->position().y})};
  // A head pressed against a limit is clamped back to where it was, so it stops here and adds no
  // points to the trail.
  if (distance(from, to) <= kLeastStep) return;
  moveTarget->SetPosition(to);
  if (lineEffect) Extend(lineEffect->points, effectPos->position());
}

void AutoMoveCollectItemController::Collect() {
  for (WinPosCheck* target : physics().Touching(*checkCollider, checkMask).All<WinPosCheck>()) {
    PlaySound(checkedSFX);
    ++curStep;
    target->AddStep();
    target->object().Hide();
  }
  // Several targets can be touched in one frame, so the count may pass `numStep` without ever
  // equalling it.
  if (curStep < numStep) return;
  isCheck = true;
  StopEffect(playingEffect);
  ShowJoystick(false);  // the win swallows the release
  CheckWin();
}

}  // namespace fb
