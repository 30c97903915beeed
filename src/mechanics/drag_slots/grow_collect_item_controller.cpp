/*
 * Grows the item over a random time, and lets it be picked only when the growth has ended. A
 * finger already down at that moment does not count, because picked_ is set at the start of a
 * touch. A release over a slot hides the item and solves it; elsewhere it goes home.
 */
#include "mechanics/drag_slots/grow_collect_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {
namespace {

constexpr float kReturnSeconds = 0.3f;

}  // namespace

void GrowCollectItemController::OnStartTouchItem(Vec2 pos) {
  if (!canCollect) return;
  picked_ = true;
  returnTween.Kill();
  DraggableItem::OnStartTouchItem(pos);
  object().SetAsLastSibling();
}

void GrowCollectItemController::OnDragItem(Vec2 pos) {
  if (picked_) DraggableItem::OnDragItem(pos);
}

void GrowCollectItemController::OnEndTouchItem() {
  // Reads and clears the flag in one step: with two fingers down, the first release ends the pick
  // and the second does nothing.
  if (!std::exchange(picked_, false)) return;
  if (physics().AtPoint(object().position(), checkMask).OnFirst<WinPosCheck>()) {
    PlaySound(checkedSFX);
    isCheck = true;
    object().Hide();
  } else {
    MoveHome(kReturnSeconds);
  }
  DraggableItem::OnEndTouchItem();
}

void GrowCollectItemController::Validate(Checker& check) const {
  check.Positive(endScale);
  check.Set(checkMask);
}

void GrowCollectItemController::Start() {
  DraggableItem::Start();
  object().SetScale(startScale);
  PlaySound(startSFX);
  const float seconds = random().Between(growTime);
  tween().Scale(object(), endScale, seconds).SetEase(Ease::OutQuart).OnComplete([this] {
    canCollect = true;
  });
}

}  // namespace fb
