#pragma once

#include "mechanics/common/tapped_item.h"

namespace fb {

/// One of several choices. A tap solves the right one, and on any other loses the level.
class ColorItemController : public TappedItem {
 public:
  bool isRight = false;
  Ref<Object> tickObject;  ///< shown once it is solved

  void OnStartTouchItem(Vec2 pos) override;
  void Start() override { SetShown(tickObject, false); }

  COMPONENT(ColorItemController, TappedItem, isRight, tickObject)
};

}  // namespace fb
