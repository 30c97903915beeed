/*
 * Adds the grid boards to the registry, each call naming a manager together with the controller
 * that goes with it. RegisterMechanics calls it with the registry that the families share.
 */
#include "engine/templates/registry.h"
#include "mechanics/families.h"
#include "mechanics/grid_boards/maze_manager.h"
#include "mechanics/grid_boards/sort_item_in_bag_item_manager.h"
#include "mechanics/grid_boards/sort_puzzle_item_manager.h"
#include "mechanics/grid_boards/touch_destroy_item_manager.h"
#include "mechanics/grid_boards/unblock_item_manager.h"

namespace fb {

void RegisterGridBoards(Registry& registry) {
  // A maze needs both types, since mazeObjects refers to components of the second.
  registry.Add<MazeManager, MazeObjectController>();
  registry.Add<SortItemInBagItemManager, SortItemInBagItemController>();
  registry.Add<SortPuzzleItemManager, SortPuzzleItemController>();
  registry.Add<TouchDestroyItemManager, TouchDestroyItemController>();
  registry.Add<UnblockItemManager, UnblockItemController>();
}

}  // namespace fb
