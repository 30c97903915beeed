#pragma once

#include <vector>

#include "mechanics/drag_pull/tugged_item.h"

namespace fb {

/// A chain that stretches after the finger until it breaks loose. It is gone once let go.
class PullHairItemController : public TuggedItem {
 public:
  float breakDistant = 0;                   ///< world units
  std::vector<Ref<Object>> turnOffObject;   ///< hidden at the break
  std::vector<Ref<Rigidbody>> turnOffRigi;  ///< taken out of the simulation then

  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override { check.Positive(breakDistant); }

  COMPONENT(PullHairItemController, TuggedItem, breakDistant, turnOffObject, turnOffRigi)
};

}  // namespace fb
