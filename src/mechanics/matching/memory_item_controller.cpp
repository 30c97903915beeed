/*
 * Turns memory cards over and settles them in pairs. A tap turns its card and reports it to the
 * manager, which remembers the first card and, at the second, marks both as solved or sends both
 * back after a wait. A card ignores taps while isAnimRuing is set.
 */
#include "mechanics/matching/memory_item_controller.h"

namespace fb {

void MemoryItemController::OnStartTouchItem(Vec2 pos) {
  if (isAnimRuing) return;
  BaseItemController::OnStartTouchItem(pos);
  TurnFace(false);
  manager->OnItemSelect(*this);
}

void MemoryItemController::Start() {
  backImage->SetScale(1);
  faceImage->SetScale({0, 1});
}

Routine MemoryItemController::WaitTurnFaceIE(bool isWait) {
  isAnimRuing = true;
  if (isWait) co_await Seconds(manager->showTime);
  isFace = !isFace;
  Object& leaving = isFace ? *backImage : *faceImage;
  Object& coming = isFace ? *faceImage : *backImage;
  turn_ = tween()
              .Sequence()
              .Append(tween().ScaleX(leaving, 0, manager->turnTime).Linear())
              .Append(tween().ScaleX(coming, 1, manager->turnTime).Linear())
              .OnComplete([this] { isAnimRuing = false; });
}

void MemoryItemManager::Validate(Checker& check) const { check.Positive(turnTime); }

void MemoryItemManager::OnItemSelect(MemoryItemController& item) {
  MemoryItemController* first = curSelectItem;
  curSelectItem = first ? nullptr : &item;
  // A second tap on the same card only drops the selection; the tap itself has already started
  // turning the card back.
  if (!first || first == &item) return;
  for (MemoryItemController* card : {first, &item}) {
    first->itemId == item.itemId ? card->SetCheck() : card->TurnFace(true);
  }
}

}  // namespace fb
