#include "mechanics/drag_pull/drop_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {
namespace {

/// The speed that a fall has to gain for its landing to count.
constexpr float kHardLanding = 1;

}  // namespace

void DropItemController::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  // A weight in the hand is not falling, whether or not its last fall found the target: left to fall on, it
  // would gather speed in the hand and land on the target without being let go.
  isDroping = false;
  curSpeed = dropSpeed;
}

void DropItemController::OnEndTouchItem() {
  DraggableItem::OnEndTouchItem();
  if (object().position().y > maxDropPos) isDroping = true;
}

void DropItemController::Validate(Checker& check) const {
  check.Positive(numStep, accelerationSpeed);
  check.Set(checkMask);
  check.That(checkBoxSize.x > 0 && checkBoxSize.y > 0, checkBoxSize, "must be above 0");
}

void DropItemController::Update() {
  if (!isDroping) return;
  curSpeed += accelerationSpeed * deltaTime();
  MoveAboveFloor(object().position() - object().up() * curSpeed * deltaTime());
  if (!physics().InBox(object().position(), checkBoxSize, checkMask).OnFirst<WinPosCheck>()) return;
  isDroping = false;
  if (std::abs(curSpeed - dropSpeed) >= kHardLanding) CountLanding();
}

void DropItemController::CountLanding() {
  PlayEffects(listPassStepEffects, curStep);
  Vibrate();
  if (++curStep == numStep) {
    PlaySound(checkedSFX);
    isCheck = true;
    CheckWin();
  } else {
    PlaySound(dropSFX);
  }
}

}  // namespace fb
