#pragma once

#include "mechanics/common/tapped_item.h"

namespace fb {

/// Each tap brings a hitter down on the finger. Solved once it has struck enough roaming targets.
class HitItemController : public TappedItem {
 public:
  Required<Object> moveItem;  ///< the hitter
  Required<Object> checkPos;  ///< the part of it that strikes
  LayerMask checkMask;        ///< targets
  int totalNumPoint = 0;
  float circleCastRadius = 0;     ///< world units
  float waitTurnOffItemTime = 0;  ///< seconds that the hitter stays after a strike

  void WaitTurnOffItem() { moveItem->Hide(); }

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override { check.Set(checkMask); }

  COMPONENT(HitItemController, TappedItem, moveItem, checkPos, checkMask, totalNumPoint, circleCastRadius,
            waitTurnOffItemTime)

 private:
  void Strike();

  int curNumPoint = 0;
};

}  // namespace fb
