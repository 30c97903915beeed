/*
 * Adds the item types that are solved by holding to the registry passed in, the falling
 * HoldRemoveItemController among them.
 */
#include "engine/templates/registry.h"
#include "mechanics/families.h"
#include "mechanics/hold/hold_item_controller.h"
#include "mechanics/hold/hold_loading_item_controller.h"
#include "mechanics/hold/hold_show_item_controller.h"

namespace fb {

void RegisterHold(Registry& registry) {
  registry.Add<HoldItemController>();
  registry.Add<HoldLoadingItemController>();
  registry.Add<HoldRemoveItemController>();
  registry.Add<HoldShowItemController>();
}

}  // namespace fb
