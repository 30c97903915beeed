/*
 * Enters the matching mechanics in the registry, one call for each, and names the manager or tray
 * together with the item that players tap, so that the two types of a pair are entered side by
 * side.
 */
#include "engine/templates/registry.h"
#include "mechanics/families.h"
#include "mechanics/matching/item_holder_controlller.h"
#include "mechanics/matching/mahjong_item_manager.h"
#include "mechanics/matching/memory_item_controller.h"
#include "mechanics/matching/memory_light_item_manager.h"
#include "mechanics/matching/tile_connect_item_manager.h"

namespace fb {

void RegisterMatching(Registry& registry) {
  registry.Add<ItemHolderControlller, CollectItemController>();
  registry.Add<MahjongItemManager, MahjongItemController>();
  registry.Add<MemoryItemManager, MemoryItemController>();
  registry.Add<MemoryLightItemManager, MemoryLightItemController>();
  registry.Add<TileConnectItemManager, TileConnectItemController>();
}

}  // namespace fb
