#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "mechanics/common/draggable_item.h"
#include "mechanics/common/move_way.h"

namespace fb {

/// A pump handle. Each push to the bottom plays a clip, and counts when that ends; only an upright pump
/// counts.
class PumpAirItemController : public DraggableItem {
 public:
  MoveWay moveWay = MoveWay::X;
  int numNeed = 0;
  Required<Object> moveTarget;  ///< the handle
  Vec2 moveLimit{0};            ///< its least and greatest anchored coordinate
  Ref<Object> rotateTarget;     ///< the gauge's needle
  Vec2 rotateLimit{0};          ///< its angles when full and when empty
  Required<SkeletonGraphic> anim;
  ClipName effect;          ///< one stroke
  float checkAddExtra = 0;  ///< how near the bottom a stroke has to come, in canvas units

  void OnDragItem(Vec2 pos) override;
  void Validate(Checker& check) const override;

  COMPONENT(PumpAirItemController, DraggableItem, moveWay, numNeed, moveTarget, moveLimit, rotateTarget,
            rotateLimit, anim, effect, checkAddExtra)

 private:
  void CountStroke();

  bool isMoveDown = false;
  bool isAdded = false;  ///< this descent has had its stroke
  int curNum = 0;
};

}  // namespace fb
