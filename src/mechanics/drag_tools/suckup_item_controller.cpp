/*
 * Drags a nozzle, redraws its rope and takes what its mouth meets. With moveUpPos set, a catch is
 * hauled up by a tween, and canControl shuts out the finger until that completes; without it, the
 * catch is counted at once. Both ways end in Collect, which decides when the item is solved.
 */
#include "mechanics/drag_tools/suckup_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

void SuckupItemController::OnStartTouchItem(Vec2 pos) {
  if (!canControl) return;
  DraggableItem::OnStartTouchItem(pos);
  moveSource.Play(*this, moveSFX);
}

void SuckupItemController::OnDragItem(Vec2 pos) {
  if (!canControl) return;
  DraggableItem::OnDragItem(pos);
  LayRope();
  if (const Collider* hit = physics().InCircle(checkPos->position(), circleCheckSize, checkLayer).first()) {
    moveUpPos ? CarryUp(hit->object()) : Collect(&hit->object());
  }
}

void SuckupItemController::OnEndTouchItem() {
  // During a haul the tween owns the tool's position, so the base class is not told of the
  // release; the sound stops all the same.
  if (canControl) DraggableItem::OnEndTouchItem();
  moveSource.Stop();
}

void SuckupItemController::Validate(Checker& check) const {
  check.Set(checkLayer);
  check.Positive(numNeedCollect);
  check.Positive(moveUpTime);
}

void SuckupItemController::Start() {
  if (moveUpPos) object().SetPosition(moveUpPos->position());
  LayRope();
}

void SuckupItemController::CarryUp(Object& target) {
  if (WinPosCheck* caught = target.Get<WinPosCheck>()) caught->AddStep();
  // The catch follows the mouth from here on and needs no tween of its own.
  target.SetParent(*checkPos);
  canControl = false;
  tween()
      .Move(object(), moveUpPos->position(), moveUpTime)
      .Linear()
      .OnUpdate([this] { LayRope(); })
      .OnComplete([this, carried = Ref(&target)] {
        canControl = true;
        // numCollected is still the index of the next free place: with two places, the first two
        // catches are laid and the third vanishes.
        if (numCollected < static_cast<int>(dropPos.size()) && carried) {
          Land(*carried);
          // Null counts the catch without hiding it. Land has to come first, because it reads
          // numCollected before this raises it.
          Collect(nullptr);
        } else {
          Collect(carried);
        }
      });
}

void SuckupItemController::Land(Object& target) {
  Object& place = *dropPos[numCollected];
  // Otherwise the nozzle could catch the laid piece again.
  if (Collider* body = target.Get<Collider>()) body->SetEnabled(false);
  target.SetParent(place);
  tween()
      .Sequence()
      .Insert(0, tween().LocalMove(target, Vec2(0), dropTime))
      .Insert(0, tween().Scale(target, 1, dropTime))
      .Insert(0, tween().LocalRotate(target, 0, dropTime));
}

void SuckupItemController::Collect(Object* target) {
  if (target) SetShown(target, false);
  PlaySound(checkedSFX);
  if (++numCollected < numNeedCollect) return;
  isCheck = true;
  CheckWin();
  moveSource.Stop();
}

// The rope holds copies of the positions, so each move of the tool needs a new call.
void SuckupItemController::LayRope() {
  if (!lineEffect) return;
  lineEffect->points.clear();
  for (const Object* point : linePos) lineEffect->points.push_back(point->position());
}

}  // namespace fb
