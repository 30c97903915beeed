/*
 * Each tap shows the hitter at 1.5 times its normal size and shrinks it in 0.1 seconds; the end of
 * that tween strikes. A strike adds at most one point, however many targets lie in the circle
 * around `checkPos`, and then schedules the hiding of the hitter.
 */
#include "mechanics/tap/hit_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/moving_positions.h"
#include "services/vibrate_manager.h"

namespace fb {
namespace {

constexpr float kRaisedScale = 1.5f;
constexpr float kSwingSeconds = 0.1f;
constexpr char kHideCall[] = "WaitTurnOffItem";

}  // namespace

void HitItemController::OnStartTouchItem(Vec2 pos) {
  // A hide still pending from the previous strike would take the hitter away in mid-swing.
  CancelCalls(kHideCall);
  moveItem->SetPosition(pos);
  moveItem->Show();
  moveItem->SetScale(kRaisedScale);
  tween().Scale(*moveItem, 1, kSwingSeconds).SetEase(Ease::InCubic).OnComplete([this] { Strike(); });
  TappedItem::OnStartTouchItem(pos);
}

void HitItemController::Strike() {
  Vibrate();
  PlaySound(checkedSFX);
  const Hits hits = physics().InCircle(checkPos->position(), circleCastRadius, checkMask);
  if (auto* target = hits.OnFirst<MoveWinPosCheck>()) {
    target->OnHit();
    if (++curNumPoint >= totalNumPoint) {
      isCheck = true;
      CheckWin();
    }
  }
  CallLater(kHideCall, waitTurnOffItemTime, [this] { WaitTurnOffItem(); });
}

}  // namespace fb
