/*
 * Adds the component types of the timing mechanics to the registry that the caller passes in. A
 * new type of this family needs its header included above and its own `Add` call in
 * `RegisterTiming`.
 */
#include "engine/templates/registry.h"
#include "mechanics/families.h"
#include "mechanics/timing/click_stop_item_controller.h"
#include "mechanics/timing/press_item_controller.h"
#include "mechanics/timing/slice_item_controller.h"
#include "mechanics/timing/slot_machine_effect_controller.h"
#include "mechanics/timing/slot_machine_item_controller.h"
#include "mechanics/timing/swap_cup_item_manager.h"
#include "mechanics/timing/tap_in_item_controller.h"
#include "mechanics/timing/touch_play_animation_controller.h"

namespace fb {

void RegisterTiming(Registry& registry) {
  registry.Add<ClickStopItemController>();
  registry.Add<PressItemController>();
  registry.Add<SliceItemController>();
  registry.Add<SlotMachineEffectController>();
  registry.Add<SlotMachineItemController>();
  // The cell that `SlotMachineEffectController` moves is a component in its own right, so it is
  // registered besides the machine.
  registry.Add<SlotSpinItemController>();
  registry.Add<SwapCupItemController>();
  registry.Add<SwapCupItemManager>();
  registry.Add<TapInItemController>();
  registry.Add<TouchPlayAnimationController>();
}

}  // namespace fb
