/*
 * Moves a launched bullet each frame, tests it for a target and then for its line, and hides it at
 * whichever comes first.
 */
#include "mechanics/shooting/shooting_bullet_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

void ShootingBulletController::StartMove(Object& line) {
  turnOffPos = &line;
  isMove = true;
  checkCollider->SetEnabled(true);
}

void ShootingBulletController::TurnOff() {
  isMove = false;
  checkCollider->SetEnabled(false);
  object().Hide();
}

void ShootingBulletController::CheckTouchCollider() {
  const Hits hits = physics().Touching(*checkCollider, checkMask);
  if (hits.empty()) return;
  if (auto* target = hits.OnFirst<WinPosCheck>()) target->AddStep();
  TurnOff();
}

void ShootingBulletController::Update() {
  if (!isMove) return;
  object().MoveBy(object().up() * moveSpeed * deltaTime());
  CheckTouchCollider();
  const float gap = Along(turnOffPos->position() - object().position(), checkWay);
  // A fast bullet can skip the 0.1 band: gap 0.3 becomes -0.2 in one frame, and with up positive
  // the product turns negative.
  const bool leaving = gap * Along(object().up(), checkWay) <= 0;
  if (std::abs(gap) < 0.1f || leaving) TurnOff();
}

}  // namespace fb
