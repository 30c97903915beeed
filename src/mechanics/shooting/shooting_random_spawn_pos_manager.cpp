/*
 * Spawns pooled targets down random lanes and counts how many fall before one touches what it must
 * not. Each target moves itself and reports back through its manager: OnTargetDie adds to the
 * count, and OnTargetHit freezes the wave and schedules ResetGame. That pending call doubles as
 * the raided state, and ResetGame starts the first wave as well as later ones.
 */
#include "mechanics/shooting/shooting_random_spawn_pos_manager.h"

#include "engine/physics/physics.h"
#include "mechanics/common/munch.h"
#include "mechanics/common/pool.h"

namespace fb {

void ShootingMoveWinPos::Setup(ShootingRandomSpawnPosManager& owner, Vec2 from, Vec2 to, float size,
                               float speed) {
  manager = &owner;
  moveSpeed = speed;
  endPos = to;
  object().SetPosition(from);
  object().SetScale(size);
  // Update moves along the right axis and measures the rest of the lane on it, so the angle must
  // point at the end.
  object().SetAngle(AngleOf(to - from));
  isMoving = true;
  SetAccepting(true);
}

void ShootingMoveWinPos::TurnOff() {
  isMoving = false;
  SetAccepting(false);
  object().Hide();
}

void ShootingMoveWinPos::Freeze() {
  isMoving = false;
  SetAccepting(false);
}

void ShootingMoveWinPos::CheckTouchCollider() {
  Collider* reached = physics().Touching(*checkCollider, checkMask).first();
  if (reached) manager->OnTargetHit(*this, reached->object());
}

void ShootingMoveWinPos::AddStep() {
  if (!TakeHit()) return;
  if (manager) manager->OnTargetDie();
  object().Hide();
}

void ShootingMoveWinPos::Update() {
  if (!isMoving) return;
  object().MoveBy(object().right() * moveSpeed * deltaTime());
  CheckTouchCollider();
  // The touch check can reach OnTargetHit, which freezes this target; going on could hide it at
  // its lane's end when it should stay in view.
  if (!isMoving) return;
  const float remaining = dot(endPos - object().position(), object().right());
  if (remaining > 0.1f) return;
  // An overshoot of 0.2 gives -0.2 and is pulled back to endPos; a target 0.05 short stops where
  // it is.
  if (remaining < 0) object().SetPosition(endPos);
  isMoving = false;
  if (onEndMove == EndMovingType::TurnOff) TurnOff();
}

void ShootingRandomSpawnPosManager::OnTargetDie() {
  if (++curNum < numNeed) return;
  isCheck = true;
  RecycleAll();
  CheckWin();
}

void ShootingRandomSpawnPosManager::OnTargetHit(ShootingMoveWinPos& target, Object& reached) {
  // One raid at a time, or a second arrival would replace eaten and the first piece would not be
  // regrown.
  if (Raided()) return;
  curNum = 0;
  spawnCoroutine.Stop();
  for (ShootingMoveWinPos* each : winPos) each->Freeze();
  // The piece of it at the raider's jaws, when it is made of several.
  const Vec2 jaws = target.object().position();
  Object* piece = nullptr;
  for (Object* child : reached.children()) {
    if (child->shown() && (!piece || distance(child->position(), jaws) < distance(piece->position(), jaws)))
      piece = child;
  }
  if (!piece) piece = &reached;
  eaten = piece;
  // Read before Munch starts on the piece, since ResetGame hands this scale to Regrow.
  eatenScale = piece->scale();
  Munch(tween(), *piece, 0.3f, loseSFX);
  CallLater("ResetGame", kMunchSeconds + kLossBeat, [this] { ResetGame(); });
}

void ShootingRandomSpawnPosManager::ResetGame() {
  CancelCalls("ResetGame");
  RecycleAll();
  if (eaten) Regrow(tween(), *eaten, eatenScale);
  eaten = nullptr;
  spawnCoroutine.Stop();
  spawnCoroutine = StartRoutine(SpawnIE());
  SetShown(turnOnObject, true);
}

void ShootingRandomSpawnPosManager::RecycleAll() {
  for (ShootingMoveWinPos* target : winPos) target->object().Hide();
}

ShootingMoveWinPos& ShootingRandomSpawnPosManager::GetObject() {
  return TakeFromPool(winPos, *prefabs, *itemParent);
}

void ShootingRandomSpawnPosManager::Validate(Checker& check) const {
  check.NotEmpty(startPos);
  check.SameLength(startPos, endPos);
  check.That(targetNumNeed.x > 0 && targetNumNeed.x <= targetNumNeed.y, targetNumNeed,
             "must be a range above 0");
  check.That(randomMoveSpeed.x > 0 && randomMoveSpeed.y > 0, randomMoveSpeed, "must be above 0");
}

void ShootingRandomSpawnPosManager::Start() {
  // The upper bound of Int is left out of the draw, so a range of 3 to 5 passes 6.
  numNeed = random().Int(targetNumNeed.x, targetNumNeed.y + 1);
  ResetGame();
}

void ShootingRandomSpawnPosManager::OnDisable() {
  StopAllRoutines();
  CancelCalls();
}

Routine ShootingRandomSpawnPosManager::SpawnIE() {
  while (curNum < numNeed) {
    ShootingMoveWinPos& target = GetObject();
    target.object().Show();
    const int lane = random().Int(0, startPos.size());
    const float size = random().Between(randomSize);
    const float speed = random().Between(randomMoveSpeed);
    target.Setup(*this, startPos[lane]->position(), endPos[lane]->position(), size, speed);
    co_await Seconds(random().Between(randomSpawnTime));
  }
}

}  // namespace fb
