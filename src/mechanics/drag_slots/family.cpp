#include "engine/templates/registry.h"
#include "mechanics/drag_slots/fake_item_controller.h"
#include "mechanics/drag_slots/multi_sort_in_item_controller.h"
#include "mechanics/drag_slots/sort_in_item_controller.h"
#include "mechanics/families.h"

namespace fb {

void RegisterDragSlots(Registry& registry) {
  registry.Add<FakeItemController>();
  registry.Add<MultiSortInItemController>();
  registry.Add<SortInItemController>();
}

}  // namespace fb
