/*
 * Enters the component types of the drag and pull mechanics in the registry that the caller passes
 * in.
 */
#include "engine/templates/registry.h"
#include "mechanics/drag_pull/balance_item_controller.h"
#include "mechanics/drag_pull/chain_line.h"
#include "mechanics/drag_pull/drag_item_controller.h"
#include "mechanics/drag_pull/drop_item_controller.h"
#include "mechanics/drag_pull/fold_item_controller.h"
#include "mechanics/drag_pull/move_one_way_item_controller.h"
#include "mechanics/drag_pull/out_item_controller.h"
#include "mechanics/drag_pull/pull_hair_item_controller.h"
#include "mechanics/drag_pull/pull_in_item_manager.h"
#include "mechanics/drag_pull/pump_air_item_controller.h"
#include "mechanics/drag_pull/take_off_item_controller.h"
#include "mechanics/families.h"

namespace fb {

// A new component of this family needs both its header above and a line here, since Add takes the
// type itself as its template argument. DraggableItem, the base of several of these, is not added
// here.
void RegisterDragPull(Registry& registry) {
  registry.Add<BalanceItemController>();
  registry.Add<ChainLine>();
  registry.Add<DragItemController>();
  registry.Add<DropItemController>();
  registry.Add<FoldItemController>();
  registry.Add<MoveOneWayItemController>();
  registry.Add<OutItemController>();
  registry.Add<PullHairItemController>();
  registry.Add<PullInItemManager>();
  registry.Add<PumpAirItemController>();
  registry.Add<TakeOffItemController>();
}

}  // namespace fb
