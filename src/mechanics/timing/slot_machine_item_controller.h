#pragma once

#include <vector>

#include "mechanics/common/tapped_item.h"
#include "mechanics/timing/slot_machine_effect_controller.h"

namespace fb {

/// Each tap spins the reels; solved when they all stop on one symbol. After some spins a growing chance
/// starts them in step, which wins if their step counts differ by whole turns.
class SlotMachineItemController : public TappedItem {
 public:
  std::vector<Ref<SlotMachineEffectController>> slotMachineEffects;
  SoundId spinSFX{0}, stopSFX{0};
  int startRandomWinNunSpin = 0;  ///< spins that are left to chance alone
  float startRandomChance = 0.6f;
  float numAdd = 0.1f;  ///< to the chance, with each further spin

  void OnSpinSlotComplete(int id);
  bool spinning() const;

  void OnStartTouchItem(Vec2 pos) override;

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(SlotMachineItemController, TappedItem, slotMachineEffects, spinSFX, stopSFX,
            startRandomWinNunSpin, startRandomChance, numAdd)

 private:
  /// The symbol that all reels are to start from, or -1.
  int DrawForcedStart();

  std::vector<int> selectedSlotIndex;  ///< the symbols of the reels that have stopped in this spin
  int numSpin = 0;
};

}  // namespace fb
