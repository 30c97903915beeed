#pragma once

#include "engine/physics/rigidbody.h"
#include "mechanics/common/draggable_item.h"

namespace fb {

/// A group of jointed bodies. The finger first pulls one of them, and carries the whole once it gives way.
class TuggedItem : public DraggableItem {
 public:
  Required<Rigidbody> moveTarget;  ///< the body that the finger pulls

  void OnStartTouchItem(Vec2 pos) override;

  COMPONENT(TuggedItem, DraggableItem, moveTarget)

 protected:
  /// Pulls `moveTarget` along, and gives the finger's distance from where the touch began.
  float Tug(Vec2 finger);

 private:
  Vec2 startTouchPos{0};
  Vec2 fromTarget_{0};  ///< from `moveTarget` to the finger
};

}  // namespace fb
