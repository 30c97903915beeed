/*
 * Each mark switches off and counts the first collider in reach if it has a WinPosCheck; the
 * release reports to the manager or sends the tool home.
 */
#include "mechanics/drag_tools/delete_tool_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

void DeleteToolController::OnMarkLaid(Vec2 mark) {
  Collider* target = physics().InCircle(mark, checkRange, checkLayerMask).first();
  if (!target || !target->Get<WinPosCheck>()) return;
  target->SetEnabled(false);
  CountTarget();
}

void DeleteToolController::OnReleased() { isCheck ? cleanItemManager->OnItemCheck() : MoveHome(0.5f); }

}  // namespace fb
