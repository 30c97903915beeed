/*
 * Steps the targets in the working area at the touch and in each drag, and counts them towards
 * numStep. With haveMoveOutAnim a target counts when its tween completes, which may be after the
 * release, so isTouch tells CountTarget whether the tool is still held. Both ends of a touch go
 * through PutAway.
 */
#include "mechanics/drag_tools/touch_remove_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {
namespace {

constexpr float kScoopSeconds = 0.1f;
/// Seconds from the contact to the fly-out.
constexpr float kFlyOutAt = 1.1f;

}  // namespace

void TouchRemoveItemController::OnStartTouchItem(Vec2 pos) {
  // Set before any target is stepped, so that a count made at the contact leaves the win check
  // alone.
  isTouch = true;
  DraggableItem::OnStartTouchItem(pos);
  for (Object* target : StepTargets()) {
    if (haveMoveOutAnim) {
      FlyOut(*target).OnComplete([this] { CountTarget(); });
    } else {
      CountTarget();
    }
  }
  TurnTo(rightRotate);
  if (isScale) GrowTo(touchScale);
  object().SetAsLastSibling();
}

void TouchRemoveItemController::OnDragItem(Vec2 pos) {
  DraggableItem::OnDragItem(pos);
  PlayEffect(onHoldEffect);
  for (Object* target : StepTargets()) {
    PlaySound(checkedSFX);
    haveMoveOutAnim ? ScoopUp(*target) : CountTarget();
  }
}

void TouchRemoveItemController::OnEndTouchItem() {
  DraggableItem::OnEndTouchItem();
  PutAway();
}

void TouchRemoveItemController::OnCancelTouchItem() { PutAway(); }

void TouchRemoveItemController::PutAway() {
  StopEffect(onHoldEffect);
  ReturnHome(0.5f);
  if (isScale) ScaleTo(normalScale);
  isTouch = false;
}

void TouchRemoveItemController::Validate(Checker& check) const {
  check.Set(checkMask);
  check.Positive(numStep);
  if (haveMoveOutAnim) check.Set(moveToPos);
}

std::vector<Object*> TouchRemoveItemController::StepTargets() {
  std::vector<Object*> stepped;
  for (WinPosCheck* target : physics().Touching(*checkCollider, checkMask).All<WinPosCheck>()) {
    target->AddStep();
    stepped.push_back(&target->object());
  }
  return stepped;
}

void TouchRemoveItemController::ScoopUp(Object& target) {
  target.SetParent(object());
  // Run as the fly-out starts: under the tool's parent, the target is no longer carried along when
  // the tool moves.
  const auto leaveTool = [this, rider = Ref(&target)] {
    if (rider) rider->SetParent(*object().parent());
  };
  // The target slides to the working area until 0.1 s, rides until 1.1 s and then flies. With an
  // itemMoveTime of 0.5 it counts 1.6 s after the contact.
  tween()
      .Sequence()
      .Insert(0, tween().LocalMove(target, checkCollider->object().localPosition(), kScoopSeconds).Linear())
      .Insert(kFlyOutAt, FlyOut(target).Linear().OnStart(leaveTool))
      .OnComplete([this] { CountTarget(); });
}

void TouchRemoveItemController::CountTarget() {
  if (++curStep < numStep) return;
  isCheck = true;
  // A count that comes in after the release has no later release to rely on, so it asks for the
  // win itself.
  if (!isTouch) CheckWin();
}

}  // namespace fb
