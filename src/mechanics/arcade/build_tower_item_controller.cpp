/*
 * Runs the cycle of a floor: it hangs, falls, and is then placed or lost. Launch hands the hanging
 * floor over, and it moves itself down until the sensor finds it or it sinks below its limit. Both
 * ends lead to OnEndMove, which hangs the next floor and resumes the swing, at once after a loss
 * but only after the shift for a placed floor.
 */
#include "mechanics/arcade/build_tower_item_controller.h"

#include "engine/physics/physics.h"
#include "mechanics/common/pool.h"

namespace fb {

namespace {

constexpr float kShiftTime = 0.3f;

}  // namespace

void FloorItemController::StartMove(BuildTowerItemController& tower, Object& parent) {
  object().SetParent(parent);
  object().SetAngle(0);
  SetAccepting(true);
  controller = &tower;
  isMove = true;
}

void FloorItemController::SetupSprite(const Sprite& floorSprite) {
  floorIcon->sprite = floorSprite;
  floorIcon->SetNativeSize();
  // The cast relies on Validate having found a BoxCollider. The box takes the sprite's size, so it
  // changes along with the picture.
  static_cast<BoxCollider&>(*checkCollider).SetSize(floorSprite.size);
}

void FloorItemController::AddStep() { Halt(); }

void FloorItemController::Validate(Checker& check) const {
  check.That(dynamic_cast<BoxCollider*>(checkCollider.get()) != nullptr, checkCollider,
             "must be a BoxCollider");
  check.Positive(moveSpeed);
}

void FloorItemController::Update() {
  if (!isMove) return;
  object().MoveBy(-object().up() * moveSpeed * deltaTime());
  if (object().position().y >= yLimit) return;
  Halt();
  // Hidden before OnEndMove asks the pool for the next floor, so this one is out of use by then.
  object().Hide();
  controller->OnEndMove();
}

void FloorItemController::Halt() {
  isMove = false;
  SetAccepting(false);
}

FloorItemController& BuildTowerItemController::GetFloor() {
  FloorItemController& floor = TakeFromPool(floors, *floors.front(), *floorHookParent);
  floor.object().SetParent(*floorHookParent);
  floor.object().Show();
  return floor;
}

void BuildTowerItemController::OnEndMove() {
  HangFloor();
  // With five needed and four placed, the next is the fifth and gets the roof.
  curFloor->SetupSprite(floorSprite[count() + 1 == numNeed ? 1 : 0]);
  ResumeSwing();
}

void BuildTowerItemController::Validate(Checker& check) const {
  SwingingHookItem::Validate(check);
  check.AtLeast(floorSprite, 2);
  check.NotEmpty(floors);
  check.Set(checkMask);
}

void BuildTowerItemController::Start() {
  // No sprite is set here, so the first floor keeps the one it already has.
  HangFloor();
  SwingingHookItem::Start();
}

void BuildTowerItemController::Update() {
  if (isCheck || !busy()) return;
  if (auto* floor = physics().Touching(*checkCollider, checkMask).OnFirst<WinPosCheck>()) Place(*floor);
}

// `curFloor` is empty from here until HangFloor fills it again.
void BuildTowerItemController::Launch() { std::exchange(curFloor, nullptr)->StartMove(*this, *floorParent); }

void BuildTowerItemController::HangFloor() {
  curFloor = &GetFloor();
  curFloor->object().SetLocalPosition({0, 0});
  curFloor->object().SetLocalAngle(0);
}

void BuildTowerItemController::Place(WinPosCheck& floor) {
  floor.AddStep();
  floor.object().SetY(setPos->position().y);
  floor.object().SetParent(*towerFloorParent);
  // Only the height is corrected; a floor that lands at x 0.3 stays there and moves the mark for
  // the next one to 0.3.
  setPos->SetX(floor.object().position().x);
  Score();
  if (!isCheck) ShiftDown();
}

void BuildTowerItemController::ShiftDown() {
  Sequence shift = tween().Sequence();
  for (Object* shifted : moveDown) {
    shift.Insert(
        0, tween().AnchoredMove(*shifted, shifted->anchoredPosition() - moveDownFloor, kShiftTime).Linear());
  }
  // The swing waits for the shift to end. A tower that is solved never gets here, so no further
  // floor is hung.
  shift.OnComplete([this] { OnEndMove(); });
}

}  // namespace fb
