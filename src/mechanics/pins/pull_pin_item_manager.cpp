/*
 * Lets pins be pulled out, and sends moveItem along a path when a pin with isStartCheck is pulled.
 * RunCheck takes the win path if no pin is still in, otherwise the losing path of the first one
 * that is. A loss shows its state, then resets the pins and moveItem after a wait. CanCheckItem is
 * false from the start of a run until ResetItems, so pulls in between are ignored; a won run
 * leaves it false.
 */
#include "mechanics/pins/pull_pin_item_manager.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "mechanics/common/munch.h"

namespace fb {

void PullPinItemController::OnStartTouchItem(Vec2 pos) {
  if (!itemManager->CanCheckItem) return;
  BaseItemController::OnStartTouchItem(pos);
  SetPulled(true);
  if (isStartCheck) itemManager->RunCheck([] { CheckWin(); });
}

void PullPinItemController::Validate(Checker& check) const {
  check.Has<Collider>(object());
  const auto isThis = [this](const PullPinItemController* pin) { return pin == this; };
  check.That(!isStartCheck || std::ranges::any_of(itemManager->items, isThis), isStartCheck,
             "needs the pin among the manager's items, or a lost run would leave it out for good");
}

void PullPinItemController::SetPulled(bool pulled) {
  isCheck = pulled;
  Get<Collider>()->SetEnabled(!pulled);
  // A slide still running could otherwise move the pin off startPos after a reset.
  slide_.Kill();
  // It counts as out from the touch, but is seen sliding out, so that a pull never looks like a blink.
  if (pulled) {
    slide_ = tween().AnchoredMove(object(), endPos, kSlideSeconds);
  } else {
    object().SetAnchoredPosition(startPos);
  }
}

void PullPinItemManager::RunCheck(Callback onComplete) {
  CanCheckItem = false;
  PlaySound(moveItemSFX);
  const auto stillIn = std::ranges::find_if_not(items, [](const auto& pin) { return pin->isCheck; });
  if (stillIn == items.end()) {
    Travel(winPos).OnComplete(std::move(onComplete));
    return;
  }
  // The order of items matters: with pin 0 out and pins 1 and 2 in, the search stops at index 1
  // and losePos[1] is taken.
  Travel(losePos[stillIn - items.begin()]).OnComplete([this, onComplete = std::move(onComplete)] {
    ShowLoss(true);
    float wait = waitResetTime;
    if (eatOnLose) {
      Munch(tween(), *moveItem, 0, loseSFX);
      wait += kMunchSeconds;
    } else {
      PlaySound(loseSFX);
    }
    CallLater("ResetItems", wait, [this] { ResetItems(); });
    // The callback runs after a loss too, ahead of the delayed reset, while the pulled pins still
    // count as checked.
    Call(onComplete);
  });
}

void PullPinItemManager::ResetItems() {
  CanCheckItem = true;
  ShowLoss(false);
  for (PullPinItemController* pin : items) pin->ResetItem();
  moveItem->SetPosition(moveItemStartPos);
  if (moveItem->scale() != moveItemScale) Regrow(tween(), *moveItem, moveItemScale);
}

void PullPinItemManager::Validate(Checker& check) const {
  check.NotEmpty(items);
  check.SameLength(items, losePos);
  check.That(!winPos.movePos.empty(), winPos, "must be set");
}

void PullPinItemManager::Start() {
  moveItemStartPos = moveItem->position();
  moveItemScale = moveItem->scale();
  // Needs the position and scale stored just above, since it puts both back.
  ResetItems();
}

Tween PullPinItemManager::Travel(const PullPinMoveData& path) {
  std::vector<Vec2> points;
  for (const Object* point : path.movePos) points.push_back(point->position());
  return tween().Path(*moveItem, std::move(points), path.moveTime, PathType::CatmullRom).Linear();
}

void PullPinItemManager::ShowLoss(bool lost) {
  SetShown(loseState, lost);
  SetShown(normalState, !lost);
}

}  // namespace fb
