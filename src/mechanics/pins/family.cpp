/*
 * Enters the pin and screw mechanics in the registry one type at a time, managers and items alike,
 * with the hole and the wood as types of their own.
 */
#include "engine/templates/registry.h"
#include "mechanics/families.h"
#include "mechanics/pins/pull_pin_item_manager.h"
#include "mechanics/pins/screw_item_controller.h"
#include "mechanics/pins/screw_item_manager.h"
#include "mechanics/pins/wood_item_controller.h"

namespace fb {

void RegisterPins(Registry& registry) {
  registry.Add<PullPinItemController>();
  registry.Add<PullPinItemManager>();
  registry.Add<ScrewHoleController>();
  registry.Add<ScrewItemController>();
  registry.Add<ScrewItemManager>();
  registry.Add<WoodItemController>();
}

}  // namespace fb
