/*
 * Tugs one piece until the finger has gone moveCheckDistant, then stiffens the listed pieces and
 * carries the group by its root. Both phases test the probe on each drag. A release without a hit
 * sends the root to startPos and frees the pieces.
 */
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
    Carry(pos);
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

void PullInItemManager::Carry(Vec2 finger) {
  std::vector<std::pair<Object*, Vec2>> loose;
  std::vector<Object*> open = {&object()};
  while (!open.empty()) {
    const Object* at = open.back();
    open.pop_back();
    for (Object* child : at->children()) {
      if (const Rigidbody* body = child->Get<Rigidbody>(); body && body->simulated && !body->isKinematic) {
        loose.emplace_back(child, child->position());
      }
      open.push_back(child);
    }
  }
  TuggedItem::OnDragItem(finger);
  // Parents were listed before their descendants, so putting back a loose parent cannot shift a
  // loose child that is already in place.
  for (const auto& [piece, at] : loose) piece->SetPosition(at);
}

void PullInItemManager::SetMoveAll(bool asOne) {
  isMoveAll = asOne;
  for (Rigidbody* piece : turnOffRigid) {
    // Halted first, because a kinematic body keeps moving at whatever speed it has.
    if (asOne) piece->Halt();
    piece->isKinematic = asOne;
  }
}

}  // namespace fb
