#include "engine/templates/registry.h"
#include "mechanics/families.h"
#include "mechanics/rotate/rotate_item_controller.h"
#include "mechanics/rotate/rotate_target_item_controller.h"
#include "mechanics/rotate/safe_item_controller.h"
#include "mechanics/rotate/slide_sort_item_controller.h"
#include "mechanics/rotate/touch_rotate_item_controller.h"

namespace fb {

void RegisterRotate(Registry& registry) {
  registry.Add<RotateItemController>();
  registry.Add<RotateTargetItemController>();
  registry.Add<SafeItemController>();
  registry.Add<SlideSortItemController>();
  registry.Add<TouchRotateItemController>();
}

}  // namespace fb
