#pragma once

#include "mechanics/common/tapped_item.h"

namespace fb {

/// A spot where two pictures differ. A tap marks it in both.
class FindDifferenceItemController : public TappedItem {
 public:
  Required<FindDifferenceItemController> other;  ///< the same spot of the other picture
  Required<Object> checkCircle;

  void SetCheck();

  void OnStartTouchItem(Vec2 pos) override;
  void Start() override { checkCircle->Hide(); }

  COMPONENT(FindDifferenceItemController, TappedItem, other, checkCircle)
};

}  // namespace fb
