#include "mechanics/tap/scan_item_manager.h"

namespace fb {

void ScanButtonController::OnStartTouchItem(Vec2 pos) {
  TappedItem::OnStartTouchItem(pos);
  manager->OnButtonClick(isItemCheck);
}

void ScanItemManager::OnButtonClick(bool answer) {
  if (!canClick) return;
  if (answer != stepRight[curStep]) return PlaySound(wrongSFX);
  PlaySound(checkedSFX);
  SetAsking(false);
  ++curStep;
  MoveParent();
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
