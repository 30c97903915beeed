#pragma once

#include "mechanics/tap/bursting_item.h"

namespace fb {

/// Hands each tap to the win position under the finger. It is never solved itself. A finger that stays on it
/// or slides over it throws out more bursts where it is, which count for nothing.
class ClickDestroyItemController : public BurstingItem {
 public:
  LayerMask layerMask;  ///< targets

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void Validate(Checker& check) const override;

  COMPONENT(ClickDestroyItemController, BurstingItem, layerMask)

 private:
  Vec2 lastBurst{0};
  float sinceBurst = 0;
};

}  // namespace fb
