/*
 * Winds a crank after the finger and adds up its signed turns until they reach the target.
 */
#include "mechanics/rotate/rotate_target_item_controller.h"

namespace fb {
namespace {

constexpr float kLeastMove = 0.1f;

}  // namespace

void RotateTargetItemController::OnDragItem(Vec2 pos) {
  if (!FingerMoved(pos, kLeastMove)) return;
  const float turn = TurnTowards(pos);
  // Stopped at 0, so that turning the wrong way builds up no debt to unwind first.
  curRotate = std::max(0.f, curRotate + (rotateWay == RotateWay::Clockwise ? turn : -turn));
  effectParticle->maxParticles = std::max(0.f, (targetRotate - curRotate) * startParticleNum);
  rotateTarget->SetAngle(rotateTarget->angle() + turn);
  if (curRotate >= targetRotate) isCheck = true;
}

}  // namespace fb
