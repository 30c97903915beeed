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

  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override { check.Positive(distantNeed); }

  COMPONENT(MoveOneWayItemController, DraggableItem, moveWay, distantNeed, moveSFX, moveEffect)

 private:
  void StopMoving();

  float curMoveDistant = 0;
  HeldSound moveSource;
};

}  // namespace fb
