/*
 * Borrows pick-up and release from LooseItem, and adds a held sound and a penalty. isCheckWrong,
 * cleared by each new touch, keeps a drag that stays over the layer from costing a heart every
 * time it moves.
 */
#include "mechanics/drag_slots/fake_item_controller.h"

namespace fb {

void FakeItemController::OnStartTouchItem(Vec2 pos) {
  isFake = true;
  LooseItem::OnStartTouchItem(pos);
  isCheckWrong = false;
  PickUp(touchScale);
  holdAS.Play(*this, holdSFX);
}

void FakeItemController::OnDragItem(Vec2 pos) {
  LooseItem::OnDragItem(pos);
  // Tests where the item is after its limits were applied, not where the finger is.
  if (isCheckWrong || physics().AtPoint(object().position(), wrongLayerCheck).empty()) return;
  isCheckWrong = true;
  PlayEffect(checkEffect);
  PlaySound(checkedSFX);
  if (lifeController) lifeController->RemoveHeart();
}

void FakeItemController::OnEndTouchItem() {
  holdAS.Stop();
  OnEndTouch();
  if (isScale) ScaleTo(normalScale);
  StopEffect(touchEffect);
  LooseItem::OnEndTouchItem();
}

void FakeItemController::OnCancelTouchItem() {
  holdAS.Stop();
  LooseItem::OnCancelTouchItem();
}

void FakeItemController::Start() {
  object().SetScale(normalScale);
  LooseItem::Start();
}

}  // namespace fb
