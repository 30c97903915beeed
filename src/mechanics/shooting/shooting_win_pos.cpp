/*
 * Hits wear targets down, and the manager checks for a win once as many have fallen as its set
 * holds.
 */
#include "mechanics/shooting/shooting_win_pos.h"

namespace fb {

bool HitCountingWinPos::TakeHit() {
  ++curNum;
  if (hitEffect) hitEffect->Play(WhileAlive([this] { PlayEffect(normalEffect); }));
  return curNum >= numNeed;
}

void ShootingWinPos::AddStep() {
  curTime += deltaTime();
  // Contact time is tested first, so hits within timeToAdd never reach TakeHit.
  if (curTime <= timeToAdd || !TakeHit()) return;
  manager->OnTargetDie();
  object().Hide();
}

void ShootingWinPosManager::OnTargetDie() {
  PlaySound(checkedSFX);
  if (++curNum < std::ssize(shootTarget)) return;
  isCheck = true;
  CheckWin();
}

void ShootingWinPosManager::ResetGame() {
  for (ShootingWinPos* target : shootTarget) target->object().Show();
  curNum = 0;
}

}  // namespace fb
