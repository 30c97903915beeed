#pragma once

#include "mechanics/common/draggable_item.h"

namespace fb {

/// Solved by being let go far enough from where it started; it then flies on the way it was pulled,
/// fading, and disappears.
class TakeOffItemController : public DraggableItem {
 public:
  float movePassDistant = 0;  ///< world units

  void OnEndTouchItem() override;

  COMPONENT(TakeOffItemController, DraggableItem, movePassDistant)

 private:
  void FlyOff(Vec2 way);
};

}  // namespace fb
