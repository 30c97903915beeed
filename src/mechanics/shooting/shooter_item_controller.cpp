#include "mechanics/shooting/shooter_item_controller.h"

#include "engine/physics/physics.h"
#include "mechanics/common/pool.h"
#include "mechanics/common/refusal.h"
#include "runtime/play_area.h"

namespace fb {
namespace {

constexpr float kMissSeconds = 0.1f;  // from the snap to the shake of a miss

}  // namespace

Object& ShooterItemController::GetBullet() { return TakeFromPool(bullets, *bullets.front(), *bulletParent); }

void ShooterItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  moveObject->SetPosition(Aimed(pos));
  SetShown(turnOnObject, true);
  ScaleTo(endScale);
}

void ShooterItemController::OnEndTouchItem() {
  SetShown(turnOnObject, false);
  BaseItemController::OnEndTouchItem();
  Shoot();
  ScaleTo(startScale);
}

void ShooterItemController::Start() {
  scaleTarget->SetScale(startScale);
  SetShown(turnOnObject, false);
}

Vec2 ShooterItemController::Aimed(Vec2 finger) const {
  const Object& sight = *scaleTarget;
  const float grown = std::max({std::abs(startScale), std::abs(endScale), 1.f});
  const Vec2 outer = sight.parent() ? glm::abs(sight.parent()->worldScale()) : Vec2(1);
  const Vec2 half = sight.rect().size() * outer * grown / (2 * kCanvasPerWorld);
  // The sight may sit off the middle of what moves.
  const Vec2 offset = sight.ToWorld(sight.rect().center()) - moveObject->position();
  return glm::clamp(finger + offset, kPlayArea.min() + half, kPlayArea.max() - half) - offset;
}

void ShooterItemController::Shoot() {
  Object& mark = GetBullet();
  mark.SetScale(1);
  mark.SetPosition(checkPos->position());
  mark.Show();
  PlaySound(checkedSFX);
  const Ref<WinPosCheck> target = physics().AtPoint(checkPos->position(), checkMask).OnFirst<WinPosCheck>();
  // Nothing in the frame: the flash goes off, and the frame shakes its head under it rather than after it,
  // so the miss reads while the snap is still on the screen.
  if (!target) CallLater("sayNo", kMissSeconds, [this] { SayNo(tween(), *scaleTarget); });
  tween().Scale(mark, 0.f, bulletMoveTime).Linear().OnComplete([this, &mark, target] {
    mark.Hide();
    Land(target);
  });
}

void ShooterItemController::Land(WinPosCheck* target) {
  if (!target) return;
  // An earlier shot may have taken the target while this one was on its way.
  if (!target->checkCollider->present()) {
    SayNo(tween(), *scaleTarget);
    return;
  }
  target->AddStep();
  if (++curNum < numNeed) return;
  isCheck = true;
  CheckWin();
}

void ShooterWinPos::AddStep() {
  checkEffect->Play();
  PlaySound(winEffect);
}

}  // namespace fb
