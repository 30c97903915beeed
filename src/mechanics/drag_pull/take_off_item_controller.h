#pragma once

#include "mechanics/common/draggable_item.h"

namespace fb {

/// Solved by being let go far enough from where it started; it then disappears.
class TakeOffItemController : public DraggableItem {
 public:
  float movePassDistant = 0;  ///< world units

  void OnEndTouchItem() override;

  COMPONENT(TakeOffItemController, DraggableItem, movePassDistant)
};

}  // namespace fb
