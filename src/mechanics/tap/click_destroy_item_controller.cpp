#include "mechanics/tap/click_destroy_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

void ClickDestroyItemController::OnStartTouchItem(Vec2 pos) {
  if (auto* target = physics().AtPoint(pos, layerMask).OnFirst<WinPosCheck>()) target->AddStep();
  BurstAt(pos);
  BurstingItem::OnStartTouchItem(pos);
}

void ClickDestroyItemController::Validate(Checker& check) const {
  BurstingItem::Validate(check);
  check.Set(layerMask);
}

}  // namespace fb
