/*
 * Cuts the pieces that the blade is held on. Each drag splits the blade's way since the last frame
 * into short steps, and TrimAt looks at each one: another piece, or none, goes to Aim, while the
 * same piece gathers time until Cut takes it off. Aim keeps the current piece, its highlight and
 * its time in step.
 */
#include "mechanics/drag_tools/trim_item_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "services/vibrate_manager.h"

namespace fb {
namespace {

/// World units between two looks along the blade's way, for a blade without a radius.
constexpr float kLeastStep = 0.05f;

// True only for a piece with a body that is not kinematic, the state in which Cut leaves it; null
// gives false.
bool IsFalling(const WinPosCheck* piece) {
  const Rigidbody* body = piece ? piece->Get<Rigidbody>() : nullptr;
  return body && !body->isKinematic;
}

}  // namespace

void TrimItemController::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  if (anim) anim->SetAnimation(0, touchAnim, true);
  PlayEffect(touchEffect);
  // Without this, the first drag would work along a line from where the last touch ended.
  lastBlade = checkPos->position();
  Aim(UnderBlade(lastBlade));
}

void TrimItemController::OnDragItem(Vec2 pos) {
  DraggableItem::OnDragItem(pos);
  const Vec2 from = std::exchange(lastBlade, checkPos->position());
  const Vec2 to = lastBlade;
  // A way of 0.5 with a radius of 0.2 gives 1 + 2 = 3 steps, each with a third of the frame's
  // time. A still blade gets one step with all of it.
  const int steps = 1 + static_cast<int>(distance(from, to) / std::max(circleCastRadius, kLeastStep));
  for (int i = 1; i <= steps; ++i)
    TrimAt(from + (to - from) * (float(i) / float(steps)), deltaTime() / float(steps));
}

void TrimItemController::TrimAt(Vec2 blade, float seconds) {
  WinPosCheck* piece = UnderBlade(blade);
  if (!piece || piece != curWinPosCheckId) return Aim(piece);
  curTimeHold += seconds;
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

WinPosCheck* TrimItemController::UnderBlade(Vec2 blade) const {
  WinPosCheck* first = nullptr;
  for (WinPosCheck* piece : physics().InCircle(blade, circleCastRadius, checkMask).All<WinPosCheck>()) {
    // The current piece wins wherever it comes in the list, so a neighbour that overlaps it does
    // not reset its time.
    if (piece == curWinPosCheckId) return piece;
    if (!first && !IsFalling(piece)) first = piece;
  }
  return first;
}

void TrimItemController::Aim(WinPosCheck* piece) {
  if (curWinPos) curWinPos->TurnOnOffHighLight(false);
  curTimeHold = 0;
  curWinPosCheckId = piece;
  // The cast gives null both for no piece and for a kind without a highlight.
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
  // UnderBlade returns the current piece without asking whether it falls, so a cut piece must not
  // stay current.
  Aim(nullptr);
  Vibrate();
  if (++curNumPoint >= totalNumPoint) isCheck = true;
}

}  // namespace fb
