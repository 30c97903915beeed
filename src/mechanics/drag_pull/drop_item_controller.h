#pragma once

#include <vector>

#include "mechanics/common/draggable_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// A weight to lift and let fall. Solved by `numStep` hard landings on a target. Lengths are world units.
class DropItemController : public DraggableItem {
 public:
  int numStep = 0;
  LayerMask checkMask;   ///< targets
  Vec2 checkBoxSize{0};  ///< around the weight's pivot
  float dropSpeed = 0;   ///< as a fall starts
  float accelerationSpeed = 0;
  std::vector<ListGameplayEffect> listPassStepEffects;  ///< for each landing that counts
  SoundId dropSFX;                                      ///< for each of them but the one that solves it
  float maxDropPos = 0;                                 ///< the y of the floor

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override { MoveAboveFloor(Carried(pos)); }
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Update() override;

  COMPONENT(DropItemController, DraggableItem, numStep, checkMask, checkBoxSize, dropSpeed, accelerationSpeed,
            listPassStepEffects, dropSFX, maxDropPos)

 private:
  void MoveAboveFloor(Vec2 to) { object().SetPosition({to.x, std::max(to.y, maxDropPos)}); }
  void CountLanding();

  float curSpeed = 0;
  int curStep = 0;
  /// Until it meets a target or is picked up; a miss goes on pressing it to the floor.
  bool isDroping = false;
};

}  // namespace fb
