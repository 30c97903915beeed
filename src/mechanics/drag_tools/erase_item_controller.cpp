/*
 * Counts a target once the probe has stayed on it until AddCheckTime says that it is done. The
 * touch brings out the sponge, its effect and its sound, each drag moves the sponge and probes
 * again, and both ends of a touch put it all away.
 */
#include "mechanics/drag_tools/erase_item_controller.h"

#include "runtime/win_positions/slot_positions.h"

namespace fb {

void EraseItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  curWinPosCheckId = UnderProbe().OnFirst<WinPosCheck>();
  moveItem->SetPosition(pos);
  moveItem->Show();
  PlayEffect(holdEffect);
  holdAS.Play(*this, holdSFX);
}

void EraseItemController::OnDragItem(Vec2 pos) {
  moveItem->SetPosition(pos);
  // Probed after the sponge has moved, since the probe usually rides on it.
  EraseWinPosCheck* target = UnderProbe().OnFirst<EraseWinPosCheck>();
  if (!target) return;
  if (target != curWinPosCheckId) {
    // A target just met gets no time in this frame; its time begins with the next.
    curWinPosCheckId = target;
  } else if (target->AddCheckTime(deltaTime())) {
    PlaySound(checkedSFX);
    if (++curNumPoint >= totalNumPoint) isCheck = true;
  }
}

void EraseItemController::OnEndTouchItem() {
  OnCancelTouchItem();
  BaseItemController::OnEndTouchItem();
}

void EraseItemController::OnCancelTouchItem() {
  holdAS.Stop();
  moveItem->Hide();
  StopEffect(holdEffect);
}

void EraseItemController::Validate(Checker& check) const {
  check.Set(checkMask);
  check.Positive(totalNumPoint);
}

}  // namespace fb
