#include "mechanics/drag_tools/trim_item_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "services/vibrate_manager.h"

namespace fb {
namespace {

bool IsFalling(const WinPosCheck* piece) {
  const Rigidbody* body = piece ? piece->Get<Rigidbody>() : nullptr;
  return body && !body->isKinematic;
}

}  // namespace

void TrimItemController::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  if (anim) anim->SetAnimation(0, touchAnim, true);
  PlayEffect(touchEffect);
  Aim(UnderBlade());
}

void TrimItemController::OnDragItem(Vec2 pos) {
  DraggableItem::OnDragItem(pos);
  WinPosCheck* piece = UnderBlade();
  if (IsFalling(piece)) return;
  if (!piece || piece != curWinPosCheckId) return Aim(piece);
  curTimeHold += deltaTime();
  if (curTimeHold > timeHold) Cut(*piece);
}

void TrimItemController::OnEndTouchItem() {
  Aim(nullptr);
  if (anim) {
    anim->ClearTrack(0);
    anim->SetToSetupPose();
  }
  StopEffect(touchEffect);
  DraggableItem::OnEndTouchItem();
}

void TrimItemController::Validate(Checker& check) const {
  check.Set(checkMask);
  check.Positive(totalNumPoint);
}

WinPosCheck* TrimItemController::UnderBlade() const {
  return physics().InCircle(checkPos->position(), circleCastRadius, checkMask).OnFirst<WinPosCheck>();
}

void TrimItemController::Aim(WinPosCheck* piece) {
  if (curWinPos) curWinPos->TurnOnOffHighLight(false);
  curTimeHold = 0;
  curWinPosCheckId = piece;
  curWinPos = dynamic_cast<HighLightWinPosCheck*>(piece);
  if (curWinPos) curWinPos->TurnOnOffHighLight(true);
}

void TrimItemController::Cut(WinPosCheck& piece) {
  PlaySound(checkedSFX);
  if (Rigidbody* body = piece.Get<Rigidbody>()) {
    body->isKinematic = false;
  } else if (Collider* outline = piece.Get<Collider>()) {
    outline->SetEnabled(false);  // it stays under the blade, and must not count again
  }
  Aim(nullptr);
  Vibrate();
  if (++curNumPoint >= totalNumPoint) isCheck = true;
}

}  // namespace fb
