/*
 * Moves three kinds of win position frame by frame. One falls to its lower border and starts again
 * above, one roams and turns back at its borders until it is hit, and one changes size with its
 * hits until physics takes it over and it drops out of sight.
 */
#include "runtime/win_positions/moving_positions.h"

#include "services/sound_manager.h"

namespace fb {

void DropWinPosCheck::Start() {
  Respawn();
  CallLater("WaitMove", startWayTime, [this] { isMove = true; });
}

void DropWinPosCheck::Update() {
  if (!isMove) return;
  if (object().position().y < yBorder.x) return Respawn();
  object().MoveBy(-object().up() * speed * deltaTime());
}

void DropWinPosCheck::Respawn() {
  // With a yBorder.y of 6 and a randomY of (0, 2), a fall starts between 6 and 8.
  object().SetPosition({random().Between(xBorder), yBorder.y + random().Between(randomY)});
}

void MoveWinPosCheck::OnHit() {
  SetRoaming(false);
  // The move sound schedules its own successor, so cancelling the pending call ends the whole
  // chain.
  CancelCalls();
}

void MoveWinPosCheck::Setup() { SetRoaming(true); }

void MoveWinPosCheck::Validate(Checker& check) const {
  WinPosCheck::Validate(check);
  check.AtLeast(targetSprites, 2);
}

void MoveWinPosCheck::Start() {
  isMoving = true;
  if (moveSFX) PlayMoveSoundLater();
}

void MoveWinPosCheck::Update() {
  if (!isMoving) return;
  const Vec2 at = object().position(), heading = object().right();
  // Turning needs both a crossed border and a heading that still leads outward. Without the second
  // test, a target outside would turn anew in every frame until it was back. The new angle lies
  // within 60 degrees of straight left here, and within 60 or 30 degrees of straight inward at the
  // other borders.
  if (at.x > xBorder.y && heading.x > 0) return TurnTo(random().Float(120, 240));
  if (at.x < xBorder.x && heading.x < 0) return TurnTo(random().Float(-60, 60));
  if (at.y > yBorder.y && heading.y > 0) return TurnTo(random().Float(-120, -60));
  if (at.y < yBorder.x && heading.y < 0) return TurnTo(random().Float(60, 120));
  object().MoveBy(heading * moveSpeed * deltaTime());
}

void MoveWinPosCheck::SetRoaming(bool roaming) {
  isMoving = roaming;
  targetImage->sprite = targetSprites[roaming ? 0 : 1];
  SetShown(endExtra, !roaming);
  SetAccepting(roaming);
}

void MoveWinPosCheck::TurnTo(float angle) {
  object().SetLocalAngle(angle);
  // The picture faces left, so x is mirrored to make it face its heading. A leftward angle such as
  // 200 flips y as well.
  object().SetScale({-1, std::abs(angle) > 90 ? -1 : 1});  // never belly up
}

void MoveWinPosCheck::PlayMoveSoundLater() {
  CallLater("PlayMoveSound", random().Between(randomSoundTime), [this] {
    PlaySound(moveSFX);
    PlayMoveSoundLater();
  });
}

void RemoveWinPosCheck::AddStep() {
  if (curNum == 0) fullScale_ = rb->object().scale();
  if (++curNum < numRemove) {
    // With numRemove 3 and washedScale 0.5, the first hit gives 0.75 of the full size, the second
    // 0.5, and the third starts the fall. A numRemove of 1 skips this branch, and with it a
    // division by zero.
    const float done = float(curNum) / float(numRemove - 1);
    return rb->object().SetScale(fullScale_ * (1 + (washedScale - 1) * done));
  }
  rb->simulated = true;
  SetShown(turnOnObject, true);
  object().SetAsLastSibling();
}

void RemoveWinPosCheck::Update() {
  if (curNum >= numRemove && rb->object().position().y <= minY) object().Hide();
}

}  // namespace fb
