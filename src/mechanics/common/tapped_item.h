#pragma once

#include "runtime/base_item_controller.h"

namespace fb {

/// Base of the items that make nothing of a moving finger.
class TappedItem : public BaseItemController {
 public:
  void OnDragItem(Vec2) override {}

  COMPONENT(TappedItem, BaseItemController)
};

}  // namespace fb
