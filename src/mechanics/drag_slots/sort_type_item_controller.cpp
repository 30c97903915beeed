#include "mechanics/drag_slots/sort_type_item_controller.h"

#include "mechanics/common/refusal.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {
namespace {

/// In world units a second; a faster item keeps looking for its bin.
constexpr float kRestingSpeed = 1;
/// How long it must lie still before where it lies is judged.
constexpr float kSettleSeconds = 0.15f;

}  // namespace

void SortTypeItemController::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  held_ = true;
  judged_ = false;
  rigidbody->gravityScale = 0;
  object().SetScale(1);
}

void SortTypeItemController::OnDragItem(Vec2 pos) {
  const Vec2 to = Carried(pos);
  Object& moved = moveType == MoveType::Rigibody ? rigidbody->object() : object();
  moved.SetPosition({Clamp(to.x, moveLimitX), Clamp(to.y, moveLimitY)});
  rigidbody->Halt();  // or one caught in flight would fly on when let go
}

void SortTypeItemController::OnEndTouchItem() {
  held_ = false;
  rigidbody->gravityScale = 1;
  isCheck = InItsBin();
  DraggableItem::OnEndTouchItem();
}

void SortTypeItemController::Start() {
  isCheck = InItsBin();
  if (isCheck) rigidbody->gravityScale = 1;
  judged_ = true;  // what the scene starts with is not a try
}

void SortTypeItemController::Update() {
  const bool moving = length(rigidbody->velocity) > kRestingSpeed;
  // One left floating, say caught in a tree, and knocked loose by another falls as if let go: with nothing to
  // slow it, it would drift on until it left the screen for good.
  if (!held_ && rigidbody->gravityScale == 0 && moving) rigidbody->gravityScale = 1;
  if (!isCheck && rigidbody->gravityScale > 0 && moving) OnEndTouchItem();

  // Once it lies still in the bin of another kind it says no, and stays there to be fished out.
  if (held_ || moving) {
    still_ = 0;
    if (moving) judged_ = false;
    return;
  }
  still_ += deltaTime();
  if (judged_ || still_ < kSettleSeconds) return;
  judged_ = true;
  if (const WinPosCheck* bin = Bin(); bin && bin->posId != typeId) SayNo(tween(), object());
}

const WinPosCheck* SortTypeItemController::Bin() const {
  return physics().Touching(*collider, checkMask).OnFirst<WinPosCheck>();
}

bool SortTypeItemController::InItsBin() const {
  const WinPosCheck* bin = Bin();
  return bin && bin->posId == typeId;
}

}  // namespace fb
