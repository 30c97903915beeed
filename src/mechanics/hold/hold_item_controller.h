#pragma once

#include "mechanics/hold/stepped_hold.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

/// Solved by holding it through its steps; it then falls, if it has a body.
class HoldItemController : public SteppedHold {
 public:
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;

  COMPONENT(HoldItemController, SteppedHold)
};

/// Once solved it tells a win position, comes off its parent, and disappears when it has fallen far enough.
class HoldRemoveItemController : public HoldItemController {
 public:
  Required<WinPosCheck> winPosCheck;
  float minY = -6.5f;  ///< world units

  void OnDragItem(Vec2 pos) override;
  void Validate(Checker& check) const override;
  void Update() override;

  COMPONENT(HoldRemoveItemController, HoldItemController, winPosCheck, minY)
};

}  // namespace fb
