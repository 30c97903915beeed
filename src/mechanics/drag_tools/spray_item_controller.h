#pragma once

#include "mechanics/common/draggable_item.h"
#include "mechanics/common/held_sound.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

/// Gives the target under its nozzle a step in every frame that it stays there. It is never solved itself:
/// a step waits for whatever the targets set off.
class SprayItemController : public DraggableItem {
 public:
  Required<Object> checkPos;  ///< where the spray lands
  LayerMask checkMask;
  float circleCastRadius = 0;  ///< world units
  Ref<BaseGameplayEffectController> holdEffect;
  SoundId holdSFX;
  Vec2 yLimit = kNoLimit;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  /// Stops spraying.
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override { check.Set(checkMask); }

  COMPONENT(SprayItemController, DraggableItem, checkPos, checkMask, circleCastRadius, holdEffect, holdSFX,
            yLimit)

 private:
  HeldSound holdSource;
  Ref<WinPosCheck> curPos;  ///< the target last seen under the nozzle
};

}  // namespace fb
