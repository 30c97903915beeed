/*
 * Makes the colour sort and drop merge components known to the registry it is given.
 */
#include "engine/templates/registry.h"
#include "mechanics/families.h"
#include "mechanics/sort_merge/color_sort_item_controller.h"
#include "mechanics/sort_merge/color_sort_item_manager.h"
#include "mechanics/sort_merge/color_sort_liquid.h"
#include "mechanics/sort_merge/color_sort_wave_effect.h"
#include "mechanics/sort_merge/drop_merge_item_manager.h"

namespace fb {

void RegisterSortMerge(Registry& registry) {
  registry.Add<ColorSortItemController>();
  registry.Add<ColorSortItemManager>();
  registry.Add<ColorSortLiquid>();
  registry.Add<ColorSortWaveEffect>();
  registry.Add<ColorTileController>();
  // Pieces are registered apart from their manager, although both come from one header. A new
  // component here needs its own Add call.
  registry.Add<DropMergeItemController>();
  registry.Add<DropMergeItemManager>();
}

}  // namespace fb
