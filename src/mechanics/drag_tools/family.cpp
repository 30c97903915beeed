/*
 * Adds the component types of the drag tools to the registry that it is given, one type for each
 * call. RegisterMechanics calls it along with the other families.
 */
#include "engine/templates/registry.h"
#include "mechanics/drag_tools/clean_item_manager.h"
#include "mechanics/drag_tools/delete_item_controller.h"
#include "mechanics/drag_tools/delete_tool_controller.h"
#include "mechanics/drag_tools/erase_item_controller.h"
#include "mechanics/drag_tools/spawn_tool_controller.h"
#include "mechanics/drag_tools/spray_item_controller.h"
#include "mechanics/drag_tools/suckup_item_controller.h"
#include "mechanics/drag_tools/touch_remove_item_controller.h"
#include "mechanics/drag_tools/trim_item_controller.h"
#include "mechanics/families.h"

namespace fb {

void RegisterDragTools(Registry& registry) {
  // The manager and the pool go in beside the tools because the tools call both when they are
  // released.
  registry.Add<CleanItemManager>();
  registry.Add<CleanItemPool>();
  registry.Add<DeleteItemController>();
  registry.Add<DeleteToolController>();
  registry.Add<EraseItemController>();
  registry.Add<SpawnToolController>();
  registry.Add<SprayItemController>();
  registry.Add<SuckupItemController>();
  registry.Add<TouchRemoveItemController>();
  registry.Add<TrimItemController>();
}

}  // namespace fb
