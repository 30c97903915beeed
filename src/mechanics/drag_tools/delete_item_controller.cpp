/*
 * Draws strokes with a tool and counts the target points that its tip passes over. A touch begins
 * a stroke with a fresh copy of the line, each drag extends it, and a release, a cancel or a move
 * in a direction that does not draw ends it. A later drag that draws begins another, so
 * curLineRenderer also tells whether a stroke is under way. The count runs on across strokes until
 * it reaches totalNumPoint.
 */
#include "mechanics/drag_tools/delete_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {
namespace {

/// World units in one frame.
constexpr float kFastMove = 0.3f;
/// World units between two looks for target points along a move, for a tip without a radius.
constexpr float kLeastStep = 0.05f;

}  // namespace

void DeleteItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  BeginStroke(pos);
  holdSource.Play(*this, holdSFX);
  // The first drag then measures its move from the touch, not from an older stroke.
  prePos = pos;
  if (isScale) GrowTo(touchScale);
}

void DeleteItemController::OnDragItem(Vec2 pos) {
  const Vec2 moved = pos - std::exchange(prePos, pos);
  DraggableItem::OnDragItem(pos);
  PlayEffect(onHoldEffect);
  length(moved) >= kFastMove ? PlayEffect(moveEffect) : StopEffect(moveEffect);

  const bool draws = !isCheckWay || (eraseCheckWay == MoveWay::Y && moved.y < 0);
  if (!draws) return EndStroke();
  curLineRenderer ? ExtendStroke() : BeginStroke(pos);
}

void DeleteItemController::OnEndTouchItem() {
  OnCancelTouchItem();
  DraggableItem::OnEndTouchItem();
}

void DeleteItemController::OnCancelTouchItem() {
  EndStroke();
  if (isScale) ScaleTo(normalScale);
  holdSource.Stop();
  StopEffect(onHoldEffect);
  StopEffect(moveEffect);
}

void DeleteItemController::Validate(Checker& check) const {
  check.Set(checkMask);
  check.Positive(totalNumPoint);
}

void DeleteItemController::BeginStroke(Vec2 finger) {
  PlayEffect(holdEffect);
  if (moveWithHand) object().SetPosition(finger);
  Grab(finger);
  TurnTo(rightRotate);

  curLineRenderer = &CopyOf(*deleteLineRenderer, *object().parent());
  // Two equal points, so that ExtendStroke always has a last point to measure from.
  curLineRenderer->points.assign(2, checkPos->position());
  curLineRenderer->object().Show();
  object().SetAsLastSibling();
  CheckTip();
}

void DeleteItemController::ExtendStroke() {
  std::vector<Vec2>& points = curLineRenderer->points;
  const Vec2 tip = checkPos->position();
  if (tip == points.back()) return CheckTip();  // a resting finger would only make it slower to draw
  // The stroke uncovers all of the way from the last tip, so a quick move takes what it passes over as well.
  const Vec2 from = points.back();
  // Rounding down and dividing by steps + 1 keeps the looks closer together than the radius. A
  // move of 1 with radius 0.25 gives 4 steps, at 0.2, 0.4, 0.6 and 0.8, and CheckTip looks at the
  // end itself. A radius of 0 falls back on kLeastStep, which avoids a division by zero.
  const int steps = static_cast<int>(distance(from, tip) / std::max(castRadius, kLeastStep));
  for (int i = 1; i <= steps; ++i) TakePointAt(from + (tip - from) * (float(i) / float(steps + 1)));
  points.push_back(tip);
  CheckTip();
}

void DeleteItemController::EndStroke() {
  if (returnToStartPos) GoHome();
  StopEffect(holdEffect);
  // Only the reference is dropped; the line's points stay as drawn.
  curLineRenderer = nullptr;
}

void DeleteItemController::TakePointAt(Vec2 at) {
  Collider* point = physics().InCircle(at, castRadius, checkMask).first();
  if (!point || !point->Get<WinPosCheck>()) return;
  // Turned off so that it counts only once, however often the tip comes back.
  point->SetEnabled(false);
  if (++curNumPoint >= totalNumPoint) isCheck = true;
}

void DeleteItemController::CheckTip() {
  const Vec2 tip = checkPos->position();
  TakePointAt(tip);

  // Limits only the warning; the target point above is looked for on every call.
  if (now() - lastCheckWrongTime < waitCheckWrong) return;
  if (physics().InCircle(tip, castRadius, wrongMask).empty()) return;
  lastCheckWrongTime = now();
  PlayEffect(wrongEffect);
  PlaySound(wrongSFX);
}

void DeleteItemController::GoHome() {
  if (returnAnim) {
    ReturnHome(0.5f);
  } else {
    // A glide still running would carry the tool on after the jump.
    returnTween.Kill();
    object().SetPosition(startPos);
    object().SetLocalAngle(startRotate);
  }
}

}  // namespace fb
