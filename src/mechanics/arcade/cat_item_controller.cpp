/*
 * Makes the figure jump and the enemies patrol. A drag that strays too far from the figure's
 * height starts a jump, which Update then flies frame by frame until it lands. The cat's OnPlay
 * and OnRestart events set the enemies moving and put them back.
 */
#include "mechanics/arcade/cat_item_controller.h"

#include "engine/physics/physics.h"

namespace fb {

namespace {

/// Whether a place, counted from an enemy, lies on that side of it.
bool IsOnSide(Vec2 place, CatItemController::ContactWay side) {
  // In the order of ContactWay, whose value is the index. With Up, a figure at (0.5, 0.2) from the
  // enemy gives 0.2 and passes, while one level with it gives 0 and does not.
  constexpr Vec2 kSides[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  return dot(place, kSides[static_cast<int>(side)]) > 0;
}

}  // namespace

void CatItemController::OnDragItem(Vec2 pos) {
  const float stray = std::abs(pos.y - offSet.y - moveTarget->position().y);
  if (running() && moveWay == MoveWay::X && !isJumping && stray > jumpOffset) {
    isJumping = true;
    jumpForce = startJumpForce;
    PlaySound(jumpSFX);
  }
  RunnerItem::OnDragItem(pos);
}

void CatItemController::Validate(Checker& check) const {
  RunnerItem::Validate(check);
  if (moveWay != MoveWay::X) return;
  check.Set(groundMask);
  check.Positive(gravity);
}

void CatItemController::Update() {
  RunnerItem::Update();
  if (isJumping) Fly();  // also after the winning blow, so that the figure comes down
}

void CatItemController::OnContact(WinPosCheck& thing) {
  if (Wants(thing) && IsOnSide(moveTarget->position() - thing.object().position(), contactWay))
    return Score(thing);
  // Update flies the figure right after its contacts, so a jump left on would move the hidden
  // figure and last into the next attempt.
  isJumping = false;
  Fail();
}

void CatItemController::Fly() {
  moveTarget->MoveBy({0, jumpForce * deltaTime()});
  jumpForce -= gravity * deltaTime();
  const Collider* solid = physics().Touching(*checkCollider, groundMask).first();
  if (!solid) return;
  if (solid->object().position().y > moveTarget->position().y) {
    jumpForce = std::min(jumpForce, 0.f);
  } else if (jumpForce < 0) {
    // Landing needs a downward speed, as the figure may still touch the ground in the first frames
    // of a jump.
    isJumping = false;
    moveTarget->SetY(originPos.y);
  }
}

void EnemyMoveController::StartMove() {
  moveTween =
      tween().Move(object(), endPos->position(), moveTime).Linear().SetLoops(Tween::kForever, LoopType::Yoyo);
}

void EnemyMoveController::Restart() {
  SetAlive(true);
  object().SetPosition(startPos->position());
}

void EnemyMoveController::Validate(Checker& check) const {
  WinPosCheck::Validate(check);
  check.Positive(moveTime);
}

void EnemyMoveController::Start() {
  SetAlive(true);
  if (!cat) return;
  cat->OnPlay.Subscribe(this, [this] { StartMove(); });
  cat->OnRestart.Subscribe(this, [this] { Restart(); });
}

void EnemyMoveController::SetAlive(bool alive) {
  // A patrol left alive would pull the enemy off the start where Restart puts it.
  moveTween.Kill();
  SetAccepting(alive);
  SetShown(normalState, alive);
  SetShown(dieState, !alive);
}

}  // namespace fb
