#pragma once

#include "engine/physics/physics.h"
#include "mechanics/common/held_sound.h"
#include "runtime/base_item_controller.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

/// An area where a sponge appears under the finger and fades each EraseWinPosCheck that it stays on.
class EraseItemController : public BaseItemController {
 public:
  Required<Object> moveItem;  ///< the sponge, shown while a finger is down
  Required<Object> checkPos;  ///< the probe, usually on the sponge
  LayerMask checkMask;
  int totalNumPoint = 0;
  float circleCastRadius = 0;  ///< world units
  Ref<BaseGameplayEffectController> holdEffect;
  SoundId holdSFX;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  /// Puts the sponge away.
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;

  COMPONENT(EraseItemController, BaseItemController, moveItem, checkPos, checkMask, totalNumPoint,
            circleCastRadius, holdEffect, holdSFX)

 private:
  Hits UnderProbe() const { return physics().InCircle(checkPos->position(), circleCastRadius, checkMask); }

  int curNumPoint = 0;
  Ref<WinPosCheck> curWinPosCheckId;  ///< the target last seen under the probe
  HeldSound holdAS;
};

}  // namespace fb
