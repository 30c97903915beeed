#pragma once

#include "engine/physics/collider.h"
#include "mechanics/common/draggable_item.h"

namespace fb {

/// Solved for good in the first frame that it is clear of an area, held or not. Let go partly off the play
/// area, it slides back into it.
class OutItemController : public DraggableItem {
 public:
  Required<Collider> collider;
  LayerMask checkMask;  ///< the area to leave

  void Validate(Checker& check) const override { check.Set(checkMask); }
  void Update() override;
  void OnEndTouchItem() override;

  COMPONENT(OutItemController, DraggableItem, collider, checkMask)
};

}  // namespace fb
