/*
 * Animates a screw between its turning picture and its unscrewed one, with one held motion at a
 * time. A tap on a screw that is in registers it with the manager and turns it out. A tap on one
 * that is out goes through the manager, which drops the selection and calls back to turn it in.
 * Taps are refused from the start of a tapped motion or a move until the motion's completion
 * callback.
 */
#include "mechanics/pins/screw_item_controller.h"

#include "mechanics/pins/screw_item_manager.h"
#include "services/vibrate_manager.h"

namespace fb {
namespace {

// 3 x 360, so the picture ends at the angle it began with.
constexpr float kThreeTurns = 1080;
constexpr float kTravelSeconds = 0.15f;

}  // namespace

void ScrewItemController::OnStartTouchItem(Vec2 pos) {
  if (isAnimRuning) return;
  isAnimRuning = true;
  isOut ? screwManager->UnSelectScrew() : TurnOut();
  BaseItemController::OnStartTouchItem(pos);
}

// Can overtake a turn-out that is still running, when another screw is tapped. The picture and
// height are therefore set first, and the end of this motion lets taps in again.
void ScrewItemController::UnSelectScrew() {
  isOut = false;
  ReadyToTurnIn();
  motion_ = Turn({0, 0}, -kThreeTurns).OnComplete([this] { isAnimRuning = false; });
}

void ScrewItemController::MoveToPos(Vec2 pos) {
  physicCollider->SetEnabled(false);
  isOut = false;
  isAnimRuning = true;
  destination_ = pos;
  Vibrate();
  motion_ = tween()
                .Sequence()
                .Append(tween().Move(object(), pos, kTravelSeconds).Linear().OnComplete([this] {
                  ReadyToTurnIn();
                }))
                .Append(Turn({0, 0}, -kThreeTurns))
                .OnComplete([this] {
                  physicCollider->SetEnabled(true);
                  isAnimRuning = false;
                  // Kept until the collider is back on: in between, only this tells the manager
                  // that the hole is spoken for.
                  destination_.reset();
                });
}

void ScrewItemController::TurnOut() {
  screwManager->SelectScrew(*this);
  isOut = true;
  inState->SetAnchoredPosition({0, 0});
  motion_ = Turn(turnOffInStatePos, kThreeTurns).OnComplete([this] {
    ShowOut(true);
    isAnimRuning = false;
  });
}

Sequence ScrewItemController::Turn(Vec2 to, float angle) {
  return tween()
      .Sequence()
      .Append(tween().AnchoredMove(*inState, to, moveTime).Linear())
      .Join(tween().LocalSpin(*inState, angle, moveTime).Linear());
}

void ScrewItemController::ReadyToTurnIn() {
  ShowOut(false);
  inState->SetAnchoredPosition(turnOffInStatePos);
}

void ScrewItemController::ShowOut(bool out) {
  outState->SetShown(out);
  inState->SetShown(!out);
}

}  // namespace fb
