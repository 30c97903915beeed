/*
 * Makes the tap components known to the registry it is given, one Add call for each concrete type.
 */
#include "engine/templates/registry.h"
#include "mechanics/families.h"
#include "mechanics/tap/capcha_item_manager.h"
#include "mechanics/tap/change_state_item_controller.h"
#include "mechanics/tap/click_break_item_controller.h"
#include "mechanics/tap/click_destroy_item_controller.h"
#include "mechanics/tap/color_item_controller.h"
#include "mechanics/tap/find_difference_item_controller.h"
#include "mechanics/tap/hit_item_controller.h"
#include "mechanics/tap/loading_bar_item_controller.h"
#include "mechanics/tap/multi_click_item_controller.h"
#include "mechanics/tap/multi_touch_item_controller.h"
#include "mechanics/tap/photo_like_item_controller.h"
#include "mechanics/tap/poke_item_controller.h"
#include "mechanics/tap/scan_item_manager.h"
#include "mechanics/tap/touch_change_number_controller.h"
#include "mechanics/tap/touch_play_effect_item_controller.h"

namespace fb {

// The type is given as a template argument, so a new tap component needs both its own line here
// and an include of the header that declares it. The lines are in alphabetical order by class
// name.
void RegisterTap(Registry& registry) {
  registry.Add<CapchaItemController>();
  registry.Add<CapchaItemManager>();
  registry.Add<ChangeStateItemController>();
  // BurstingItem has no line in this list. It is the base of this type and the next, which are
  // added in their own right.
  registry.Add<ClickBreakItemController>();
  registry.Add<ClickDestroyItemController>();
  registry.Add<ColorItemController>();
  registry.Add<FindDifferenceItemController>();
  registry.Add<HeartController>();
  registry.Add<HitItemController>();
  registry.Add<LoadingBarItemController>();
  registry.Add<MultiClickItemController>();
  registry.Add<MultiTouchItemController>();
  registry.Add<PhotoLikeItemController>();
  registry.Add<PokeItemController>();
  registry.Add<ScanButtonController>();
  registry.Add<ScanItemManager>();
  registry.Add<TouchChangeNumberController>();
  registry.Add<TouchPlayEffectItemController>();
}

}  // namespace fb
