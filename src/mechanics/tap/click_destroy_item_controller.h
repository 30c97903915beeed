#pragma once

#include "mechanics/tap/bursting_item.h"

namespace fb {

/// Hands each tap to the win position under the finger. It is never solved itself.
class ClickDestroyItemController : public BurstingItem {
 public:
  LayerMask layerMask;  ///< targets

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override;

  COMPONENT(ClickDestroyItemController, BurstingItem, layerMask)
};

}  // namespace fb
