/*
 * Adds the drag-and-slot components to the registry it is given, one call for each type, and keeps
 * no state of its own. A further component of this kind needs both its header above and its own
 * call below.
 */
#include "engine/templates/registry.h"
#include "mechanics/drag_slots/drop_in_item_controller.h"
#include "mechanics/drag_slots/fake_item_controller.h"
#include "mechanics/drag_slots/grow_collect_item_controller.h"
#include "mechanics/drag_slots/move_in_check_item_controller.h"
#include "mechanics/drag_slots/multi_sort_in_item_controller.h"
#include "mechanics/drag_slots/sort_in_item_controller.h"
#include "mechanics/drag_slots/sort_over_item_controller.h"
#include "mechanics/drag_slots/sort_type_item_controller.h"
#include "mechanics/drag_slots/swap_sort_item_controller.h"
#include "mechanics/families.h"

namespace fb {

// LooseItem gets no call: it serves as the base of FakeItemController.
void RegisterDragSlots(Registry& registry) {
  registry.Add<DropInItemController>();
  registry.Add<FakeItemController>();
  registry.Add<GrowCollectItemController>();
  registry.Add<MoveInCheckItemController>();
  registry.Add<MultiSortInItemController>();
  registry.Add<SortInItemController>();
  registry.Add<SortOverItemController>();
  registry.Add<SortOverItemManager>();
  registry.Add<SortTypeItemController>();
  registry.Add<SwapSortItemController>();
}

}  // namespace fb
