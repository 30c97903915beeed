/*
 * Turns a release of the finger into a flight of the ball. The arrow gives the direction, a
 * routine moves and bounces the ball frame by frame, and a catch or a fall puts it back at its
 * start position. `isBallMove` decides what a drag does: it aims while the ball rests and moves
 * the paddle while it flies.
 */
#include "mechanics/aim_throw/block_ball_item_controller.h"

#include "mechanics/aim_throw/bounce.h"

namespace fb {
namespace {

constexpr float kLoseDepth = 0.5f;  // world units under the paddle
constexpr float kLeastSlope = 10;   // degrees

/// A level shot would go from wall to wall for ever, so it is tilted upwards.
Vec2 NotLevel(Vec2 aim) {
  // `least` is about (0.98, 0.17), so an aim of (-1, 0) becomes (-0.98, 0.17). One that points
  // slightly down is turned up too.
  const Vec2 least = Direction(kLeastSlope);
  return std::abs(aim.y) < least.y ? Vec2(std::copysign(least.x, aim.x), least.y) : aim;
}

}  // namespace

void BallItemController::StartMove(Vec2 moveVector, float checkY) {
  curMoveVector = moveVector;
  loseY = checkY;
  StartRoutine(MoveIE());
}

Routine BallItemController::MoveIE() {
  while (object().position().y > loseY) {
    // A catch leaves the routine here, so the reset after the loop is for a lost ball only.
    if (!Fly()) co_return manager->OnBallTouchMoveItem();
    co_await NextFrame();
  }
  manager->ResetGame();
}

bool BallItemController::Fly() {
  object().MoveBy(curMoveVector * moveSpeed * deltaTime());
  if (const Hits bricks = physics().Touching(*checkCollider, checkMask); !bricks.empty()) {
    if (auto* brick = bricks.OnFirst<WinPosCheck>()) brick->AddStep();
    return true;
  }
  const Hits walls = physics().Touching(*checkCollider, wallMask);
  curMoveVector = Bounced(curMoveVector, walls);
  // Touching the paddle is a catch whichever way the ball heads, so a ball launched from within
  // its collider would be caught in its first frame.
  return std::ranges::count(walls.All<WinPosCheck>(), kPaddleId, &WinPosCheck::posId) == 0;
}

void BlockBallItemController::OnBallTouchMoveItem() {
  ball->object().SetParent(*ballStartPos);
  ball->object().SetLocalPosition({0, 0});
  isBallMove = false;
}

void BlockBallItemController::ResetGame() {
  if (blockManager->isCheck) return;
  startArrow->Hide();
  OnBallTouchMoveItem();
  moveTarget->SetPosition(moveTargetStartPos->position());
  blockManager->ResetGame();
}

void BlockBallItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  // Taken during a flight too, so the paddle does not jump to the finger: grabbed at 2.5 while at
  // 2, it goes to 3 when the finger reaches 3.5.
  offset = pos - moveTarget->position();
  if (isBallMove) return;
  startArrow->SetPosition(ball->object().position());
  startArrow->SetAngle(object().angle());
  startArrow->Show();
}

void BlockBallItemController::OnDragItem(Vec2 pos) {
  isBallMove ? moveTarget->SetX(pos.x - offset.x) : AimAway(*startArrow, ballStartPos->position(), pos);
}

void BlockBallItemController::OnEndTouchItem() {
  BaseItemController::OnEndTouchItem();
  // A touch that began in flight and ends after the catch finds the arrow hidden, and launches
  // nothing.
  if (isBallMove || !startArrow->shown()) return;
  isBallMove = true;
  startArrow->Hide();
  ball->object().SetParent(object());
  // The height is fixed for the whole flight, which is enough because a drag then changes only the
  // paddle's x.
  ball->StartMove(NotLevel(startArrow->up()), moveTarget->position().y - kLoseDepth);
}

void BlockBallItemController::OnCancelTouchItem() {
  if (!isBallMove) startArrow->Hide();
}

void BlockBallItemController::Validate(Checker& check) const {
  check.That(!ballStartPos->IsWithin(ball->object()) && !object().IsWithin(ball->object()), ball,
             "must not contain what it is to be put in");
}

void BlockBallItemController::Update() {
  if (isBallMove && blockManager->isCheck) ball->Stop();
}

}  // namespace fb
