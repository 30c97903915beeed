/*
 * Turns each tap into one spin of all the reels and gathers the symbols they stop on. Start gives
 * every reel a callback, and the last reel to report ends the spin and decides whether the item is
 * solved. Taps are ignored while any reel still turns.
 */
#include "mechanics/timing/slot_machine_item_controller.h"

namespace fb {

void SlotMachineItemController::OnSpinSlotComplete(int id) {
  selectedSlotIndex.push_back(id);
  PlaySound(stopSFX);
  if (selectedSlotIndex.size() < slotMachineEffects.size()) return;
  isCheck = std::ranges::count(selectedSlotIndex, id) == std::ssize(selectedSlotIndex);
  if (isCheck) PlaySound(checkedSFX);
  BaseItemController::OnEndTouchItem();
}

bool SlotMachineItemController::spinning() const {
  return std::ranges::any_of(slotMachineEffects, [](const auto& reel) { return reel->spinning(); });
}

void SlotMachineItemController::OnStartTouchItem(Vec2 pos) {
  if (spinning()) return;
  BaseItemController::OnStartTouchItem(pos);
  const int forced = DrawForcedStart();
  selectedSlotIndex.clear();
  for (SlotMachineEffectController* reel : slotMachineEffects) reel->StartSpin(forced);
  PlaySound(spinSFX);
  ++numSpin;
}

void SlotMachineItemController::Validate(Checker& check) const {
  check.NotEmpty(slotMachineEffects);
  check.Set(spinSFX, stopSFX);
}

void SlotMachineItemController::Start() {
  for (SlotMachineEffectController* reel : slotMachineEffects) {
    reel->SetupBox(WhileAlive([this](int id) { OnSpinSlotComplete(id); }));
  }
}

int SlotMachineItemController::DrawForcedStart() {
  // numSpin does not count this tap yet, so the first startRandomWinNunSpin taps are left alone.
  // With 3 there and the default chances, the fourth tap compares against 0.6 and the fifth
  // against 0.7.
  const int overdue = numSpin - startRandomWinNunSpin;
  if (overdue < 0 || random().Float() > startRandomChance + numAdd * overdue) return -1;
  return random().Int(0, SlotMachineEffectController::kFewestSymbols);
}

}  // namespace fb
