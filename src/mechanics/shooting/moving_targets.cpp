/*
 * Moves two kinds of target. One draws its next point from a shuffled deck and schedules the
 * following move as it sets off; the other runs an endless two-way tween that a hit ends.
 */
#include "mechanics/shooting/moving_targets.h"

namespace fb {

void RandomMoveShootingWinPos::Move() {
  const Vec2 to = randomMoveToPos[order_.Draw()]->position();
  tween().Move(object(), to, random().Between(moveTime)).Linear();
  MoveLater();
}

void RandomMoveShootingWinPos::Validate(Checker& check) const {
  // This override replaces the base's checks, so they have to be called here.
  ShootingWinPos::Validate(check);
  check.NotEmpty(randomMoveToPos);
}

void RandomMoveShootingWinPos::Start() {
  order_ = Deck(randomMoveToPos.size(), random());
  MoveLater();
}

void RandomMoveShootingWinPos::MoveLater() {
  CallLater("Move", random().Between(waitMoveTime), [this] { Move(); });
}

void MoveItemController::StartMove() {
  const Vec2 from = startPos->position(), to = endPos->position();
  // Scale 1 leaves the picture facing left. From x = 0 to x = 5 this is -1, which mirrors it to
  // face right, and the way back uses 1.
  const float facing = to.x < from.x ? 1 : -1;
  object().SetPosition(from);
  moveTween = tween()
                  .Sequence()
                  .InsertCallback(0,
                                  [this, facing] {
                                    object().SetScale({facing, 1});
                                  })
                  .Insert(0, tween().Move(object(), to, moveTime).Linear())
                  .InsertCallback(moveTime,
                                  [this, facing] {
                                    object().SetScale({-facing, 1});
                                  })
                  .Insert(moveTime, tween().Move(object(), from, moveTime).Linear())
                  .SetLoops(Tween::kForever);
}

void MoveItemController::AddStep() {
  // Stops the patrol where the target was hit.
  moveTween.Kill();
  SetAccepting(false);
}

void MoveItemController::Validate(Checker& check) const {
  WinPosCheck::Validate(check);
  check.Positive(moveTime);
}

}  // namespace fb
