#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "mechanics/common/draggable_item.h"
#include "mechanics/common/held_sound.h"

namespace fb {

/// A nozzle on a rope that takes up whatever it meets, and is solved once it has enough.
class SuckupItemController : public DraggableItem {
 public:
  std::vector<Ref<Object>> linePos;  ///< the points of the rope
  Required<Object> checkPos;         ///< the nozzle's mouth
  LayerMask checkLayer;
  int numNeedCollect = 0;
  float circleCheckSize = 0.3f;  ///< a radius, in world units
  Ref<LineRenderer> lineEffect;  ///< the rope
  SoundId moveSFX;
  /// Where it starts and carries each catch, deaf to the finger meanwhile. Without one, a catch just
  /// vanishes.
  Ref<Object> moveUpPos;
  float moveUpTime = 0.5f;  ///< seconds for each haul
  /// Where the hauled catches are laid, one each, in turn; each takes the place's own size and angle, and
  /// stays. Without any, a catch vanishes at the top of its haul.
  std::vector<Ref<Object>> dropPos;
  float dropTime = 0.4f;  ///< seconds from the top of the haul to its place

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override { moveSource.Stop(); }
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(SuckupItemController, DraggableItem, linePos, checkPos, checkLayer, numNeedCollect,
            circleCheckSize, lineEffect, moveSFX, moveUpPos, moveUpTime, dropPos, dropTime)

 private:
  void CarryUp(Object& target);
  void Collect(Object* target);
  void Land(Object& target);
  void LayRope();

  int numCollected = 0;
  HeldSound moveSource;
  bool canControl = true;
};

}  // namespace fb
