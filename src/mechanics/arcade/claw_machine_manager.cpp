/*
 * Moves the claw sideways with the stick and runs a whole grab as one routine. The descent ends at
 * a prize or at the bottom. With a prize the claw closes, rises, goes home and drops it, and
 * otherwise it just rises where it is. Until the routine ends, busy() turns away both the stick
 * and the button.
 */
#include "mechanics/arcade/claw_machine_manager.h"

#include "engine/physics/physics.h"

namespace fb {

namespace {

constexpr float kHandTime = 0.03f;
constexpr float kLeastTilt = 0.001f;

}  // namespace

void ClawMachineManager::ButtonClick() {
  if (busy()) return;
  // MoveStick returns early during a grab and could not silence the travel sound itself.
  moveSource.Stop();
  curState = ClawMachineState::TakeOut;
  StartRoutine(MoveDown());
}

void ClawMachineManager::MoveStick(float moveScale) {
  if (busy()) return;
  Travel({moveScale, 0});
  const float x = Clamp(clawPos().x, clawMoveXLimit);
  // At an end of the range the step overshoots and the clamp changes x, so the sound stops though
  // the stick is still held.
  if (std::abs(moveScale) < kLeastTilt || x != clawPos().x) {
    moveSource.Stop();
  } else if (!moveSource.playing()) {
    moveSource.Play(*this, moveSFX);
  }
  claw->SetAnchoredPosition({x, clawPos().y});
}

void ClawMachineManager::Validate(Checker& check) const {
  check.SameLength(clawHands, clawHandsRotate);
  check.Positive(clawMoveSpeed, numNeed);
  check.Set(itemMask);
}

void ClawMachineManager::Start() {
  claw->SetAnchoredPosition(clawStartPos->anchoredPosition());
  itemText->text = std::to_string(numNeed);
}

Routine ClawMachineManager::MoveDown() {
  while (clawPos().y > clawMoveYLimit.x) {
    Travel({0, -1});
    if (TryGrab()) break;
    co_await NextFrame();
  }
  if (curItem) {
    co_await TurnHands(true);
    co_await Rise();
    co_await ReturnHome();
    co_await TurnHands(false);
    Drop();
  } else {
    co_await Rise();
  }
  curState = ClawMachineState::Moving;
}

Routine ClawMachineManager::Rise() {
  while (clawPos().y < clawMoveYLimit.y) {
    Travel({0, 1});
    co_await NextFrame();
  }
  // The last step may overshoot by part of a frame's travel.
  claw->SetAnchoredPosition({clawPos().x, clawMoveYLimit.y});
}

Routine ClawMachineManager::ReturnHome() {
  moveSource.Play(*this, moveSFX);
  // Travels left alone, so the start must not lie to the right of the claw.
  while (clawPos().x > clawStartPos->anchoredPosition().x) {
    Travel({-1, 0});
    co_await NextFrame();
  }
  moveSource.Stop();
  claw->SetAnchoredPosition(clawStartPos->anchoredPosition());
}

Routine ClawMachineManager::TurnHands(bool closed) {
  Sequence turn = tween().Sequence();
  for (size_t i = 0; i < clawHands.size(); ++i) {
    const float angle = closed ? clawHandsRotate[i].y : clawHandsRotate[i].x;
    // Inserted at 0, the hands turn together and not one after another.
    turn.Insert(0, tween().Rotate(*clawHands[i], angle, kHandTime).Linear());
  }
  while (turn.alive()) co_await NextFrame();
}

void ClawMachineManager::Travel(Vec2 direction) {
  claw->SetAnchoredPosition(clawPos() + direction * clawMoveSpeed * deltaTime());
}

bool ClawMachineManager::TryGrab() {
  curItem = physics().Touching(*checkCollider, itemMask).OnFirst<WinPosCheck>();
  if (!curItem) return false;
  // Counted at the grab, though the text and the win wait for the drop.
  if (curItem->posId == 0) ++curNum;
  curItem->AddStep();
  curItem->object().SetParent(*claw);
  return true;
}

void ClawMachineManager::Drop() {
  curItem->object().SetParent(*dropParent);
  // Clears curItem for the next grab and gives the prize back to physics, so that it falls from
  // its new parent.
  std::exchange(curItem, nullptr)->RemoveStep();
  itemText->text = std::to_string(std::max(0, numNeed - curNum));
  if (curNum < numNeed) return;
  isCheck = true;
  CheckWin();
}

}  // namespace fb
