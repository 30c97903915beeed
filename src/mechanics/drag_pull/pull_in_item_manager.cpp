#include "mechanics/drag_pull/pull_in_item_manager.h"

#include "runtime/win_positions/win_pos_check.h"

namespace fb {
namespace {

constexpr float kReturnSeconds = 0.3f;

}  // namespace

void PullInItemManager::OnStartTouchItem(Vec2 pos) {
  TuggedItem::OnStartTouchItem(pos);
  returnTween.Kill();
}

void PullInItemManager::OnDragItem(Vec2 pos) {
  if (isMoveAll) {
    TuggedItem::OnDragItem(pos);
  } else if (Tug(pos) >= moveCheckDistant) {
    Grab(pos);
    SetMoveAll(true);
  }
  if (physics().AtPoint(checkTarget->position(), checkMask).OnFirst<WinPosCheck>()) isCheck = true;
}

void PullInItemManager::OnEndTouchItem() {
  if (!isCheck) {
    returnTween = tween().Move(object(), startPos, kReturnSeconds);
    SetMoveAll(false);
  }
  TuggedItem::OnEndTouchItem();
}

void PullInItemManager::SetMoveAll(bool asOne) {
  isMoveAll = asOne;
  for (Rigidbody* piece : turnOffRigid) {
    if (asOne) piece->Halt();
    piece->isKinematic = asOne;
  }
}

}  // namespace fb
