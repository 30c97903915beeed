/*
 * Makes a few cells look like an endless reel. `Deal` gives them consecutive symbols, and `Spin`
 * then moves all of them one place towards index 0 per step, while `StepDown` brings a cell that
 * has left that end back in at the other with the next symbol. When the steps are done, the symbol
 * at the middle place goes to the callback stored by `SetupBox`.
 */
#include "mechanics/timing/slot_machine_effect_controller.h"

namespace fb {

void SlotSpinItemController::Setup(int newMoveToId, int newItemId, Vec2 pos, const Sprite& icon) {
  moveToId = newMoveToId;
  itemId = newItemId;
  SetIcon(icon);
  rectTrans->SetPosition(pos);
}

void SlotSpinItemController::MoveToPos(int newMoveToId, Vec2 curPos, Vec2 targetPos, float moveTime) {
  moveToId = newMoveToId;
  rectTrans->SetPosition(curPos);
  moveTween = tween().Move(*rectTrans, targetPos, moveTime).Linear();
}

void SlotSpinItemController::SetIcon(const Sprite& icon) {
  skinIcon->sprite = icon;
  skinIcon->SetNativeSize();
}

void SlotMachineEffectController::SetupBox(std::function<void(int)> onStop) {
  onComplete = std::move(onStop);
  Deal(-1);
}

void SlotMachineEffectController::StartSpin(int overrideStartId) {
  // The deal already fixes the result, as each step shifts the symbols by one. With 6 symbols, 5
  // places, 20 steps and a start at 1, the middle shows (1 + 2 + 20) % 6 = 5.
  Deal(overrideStartId);
  // Two routines at once would both step the same cells.
  spin_.Stop();
  spin_ = StartRoutine(Spin());
}

void SlotMachineEffectController::Validate(Checker& check) const {
  check.Positive(moveTime);
  check.AtLeast(listData, kFewestSymbols);
  // Otherwise a spin could end with no cell in the middle.
  check.AtLeast(movePos, 3);
  // The last place is only an entrance: cells come in from there and rest at the places before it.
  check.That(spinItem.size() + 1 == movePos.size(), spinItem, "must have one entry fewer than movePos");
  for (int i = 0; i < std::ssize(listData); ++i) {
    // `itemId` is taken from an id but used as an index into `listData`.
    check.That(listData[i].Id == i, listData, "must have the ids 0, 1, 2 and so on, in order");
  }
}

void SlotMachineEffectController::Deal(int startId) {
  if (startId < 0) startId = random().Int(0, listData.size());
  for (int i = 0; i < std::ssize(spinItem); ++i) {
    const SpinData& symbol = listData[(startId + i) % listData.size()];
    spinItem[i]->Setup(i, symbol.Id, movePos[i]->position(), symbol.Icon);
  }
}

Routine SlotMachineEffectController::Spin() {
  float stepTime = 0.04f;
  for (int left = moveTime; left > 0; --left) {
    // The last four steps take 0.06, 0.08, 0.18 and 0.28 seconds.
    if (left <= 4) stepTime += left <= 2 ? 0.1f : 0.02f;
    for (SlotSpinItemController* cell : spinItem) StepDown(*cell, stepTime);
    co_await RealSeconds(stepTime);
  }
  for (const SlotSpinItemController* cell : spinItem) {
    if (cell->moveToId != std::ssize(movePos) / 2) continue;
    Call(onComplete, listData[cell->itemId].Id);
    break;
  }
}

void SlotMachineEffectController::StepDown(SlotSpinItemController& cell, float seconds) {
  int next = cell.moveToId - 1;
  if (next < 0) {
    next = movePos.size() - 2;
    // The cells hold consecutive symbols, so the next one is a full set of cells further on. With
    // 4 cells and 6 symbols, the cell that leaves with 5 returns with (5 + 4) % 6 = 3, after 0, 1
    // and 2.
    const int symbol = (cell.itemId + spinItem.size()) % listData.size();
    cell.Setup(next, symbol, movePos.back()->position(), listData[symbol].Icon);
  }
  cell.MoveToPos(next, movePos[next + 1]->position(), movePos[next]->position(), seconds);
}

}  // namespace fb
