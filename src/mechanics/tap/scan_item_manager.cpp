/*
 * Slides and answers alternate. `MoveParent` brings the strip to a stop and then opens the
 * buttons; a right answer in `OnButtonClick` closes them, advances `curStep` and starts the next
 * slide. With no stops at all, the first slide already leads to `moveEndPos`.
 */
#include "mechanics/tap/scan_item_manager.h"

#include "mechanics/common/refusal.h"

namespace fb {

void ScanButtonController::OnStartTouchItem(Vec2 pos) {
  TappedItem::OnStartTouchItem(pos);
  if (!manager->OnButtonClick(isItemCheck)) SayNo(tween(), object(), {});
}

bool ScanItemManager::OnButtonClick(bool answer) {
  // True only means that there is nothing to refuse: a button touched during a slide does not say
  // no.
  if (!canClick) return true;
  if (answer != stepRight[curStep]) {
    SayNo(tween(), *moveParent, wrongSFX);
    return false;
  }
  PlaySound(checkedSFX);
  // Closed before the slide begins, or a second tap on the way could advance `curStep` again.
  SetAsking(false);
  ++curStep;
  MoveParent();
  return true;
}

void ScanItemManager::MoveParent() {
  const bool out = curStep >= std::ssize(stepMovePos);
  const Vec2 to = out ? moveEndPos : stepMovePos[curStep];
  tween().AnchoredMove(*moveParent, to, moveTime).Linear().OnComplete([this, out] {
    if (!out) return SetAsking(true);
    isCheck = true;
    CheckWin();
  });
}

void ScanItemManager::Validate(Checker& check) const {
  check.NotEmpty(buttons);
  // `curStep` indexes both lists.
  check.SameLength(stepMovePos, stepRight);
}

void ScanItemManager::Start() {
  SetAsking(false);
  moveParent->SetAnchoredPosition(moveStartPos);
  MoveParent();
}

void ScanItemManager::SetAsking(bool asking) {
  canClick = asking;
  for (const ScanButtonController* button : buttons) button->object().SetShown(asking);
}

}  // namespace fb
