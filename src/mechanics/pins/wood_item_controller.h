#pragma once

#include "mechanics/common/tapped_item.h"

namespace fb {

/// A plank, or anything else that is solved by falling off the bottom of the screen. It is never touched.
class WoodItemController : public TappedItem {
 public:
  void Update() override;

  COMPONENT(WoodItemController, TappedItem)
};

}  // namespace fb
