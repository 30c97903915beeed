#pragma once

#include "runtime/base_item_controller.h"

namespace fb {

/// A plank, or anything else that is solved by falling off the bottom of the screen. It is never touched.
class WoodItemController : public BaseItemController {
 public:
  void OnDragItem(Vec2) override {}
  void Update() override;

  COMPONENT(WoodItemController, BaseItemController)
};

}  // namespace fb
