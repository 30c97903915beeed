#pragma once

#include "mechanics/drag_pull/check_way.h"
#include "runtime/base_item_controller.h"

namespace fb {

/// One of two sliders that move opposite ways. Both are solved when they are let go nearly level.
class BalanceItemController : public BaseItemController {
 public:
  Required<BalanceItemController> other;
  CheckWay checkWay = CheckWay::X;
  float winExtraCheck = 0;  ///< the widest gap that counts as level, in world units
  Vec2 moveBorder{0};       ///< least and greatest, in world units

  /// Slides by so many world units, as far as the borders let it.
  void OtherUpdatePos(float change);
  void SetIsCheck(bool solved) { isCheck = solved; }

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;

  COMPONENT(BalanceItemController, BaseItemController, other, checkWay, winExtraCheck, moveBorder)

 private:
  Vec2 prePos{0};  ///< the finger, a frame ago
};

}  // namespace fb
