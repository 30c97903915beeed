#pragma once

#include "mechanics/common/held_sound.h"
#include "mechanics/drag_slots/loose_item.h"
#include "runtime/life_controller.h"

namespace fb {

/// A decoy, which is never solved. Dragging it over a forbidden layer costs a heart, once a touch.
class FakeItemController : public LooseItem {
 public:
  float normalScale = 1, touchScale = kHeldScale;
  LayerMask wrongLayerCheck;
  Ref<BaseGameplayEffectController> checkEffect;  ///< played with `checkedSFX` for the mistake
  Ref<LifeController> lifeController;
  SoundId holdSFX;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Start() override;

  COMPONENT(FakeItemController, LooseItem, normalScale, touchScale, wrongLayerCheck, checkEffect,
            lifeController, holdSFX)

 private:
  bool isCheckWrong = false;
  HeldSound holdAS;
};

}  // namespace fb
