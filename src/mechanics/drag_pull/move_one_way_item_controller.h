#pragma once

#include "mechanics/common/draggable_item.h"
#include "mechanics/common/held_sound.h"
#include "mechanics/common/move_way.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// Can be pushed one way only, and stops for good once it has gone far enough.
class MoveOneWayItemController : public DraggableItem {
 public:
  Heading moveWay = Heading::Up;
  float distantNeed = 0;  ///< world units
  SoundId moveSFX;        ///< looped
  /// Played in every frame of a drag that does not go against the way.
  Ref<BaseGameplayEffectController> moveEffect;
  /// Played once each time the push passes another `stepDistant`, the first list at the first mark.
  std::vector<ListGameplayEffect> listPassStepEffects;
  float stepDistant = 0;  ///< world units; 0 for no marks

  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override {
    check.Positive(distantNeed);
    if (!listPassStepEffects.empty()) check.Positive(stepDistant);
  }

  COMPONENT(MoveOneWayItemController, DraggableItem, moveWay, distantNeed, moveSFX, moveEffect,
            listPassStepEffects, stepDistant)

 private:
  void StopMoving();

  float curMoveDistant = 0;
  int passedSteps = 0;
  HeldSound moveSource;
};

}  // namespace fb
