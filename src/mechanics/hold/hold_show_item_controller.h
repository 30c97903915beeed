#pragma once

#include "mechanics/common/held_sound.h"
#include "mechanics/hold/stepped_hold.h"

namespace fb {

/// An area where a probe appears under the finger. Time counts only while the probe is over a target, and
/// the item is solved when an effect of the last step's passing completes.
class HoldShowItemController : public SteppedHold {
 public:
  Required<Object> moveObject;  ///< the probe
  LayerMask checkMask;
  Required<Object> checkPos;  ///< the point of the probe that must be over a target
  SoundId holdSFX = SoundManager::kButton;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override { moveObject->Hide(); }

  COMPONENT(HoldShowItemController, SteppedHold, moveObject, checkMask, checkPos, holdSFX)

 private:
  void PassStep(int passed);
  void OnPassEffectComplete();

  HeldSound holdSource;
  bool held_ = false;
};

}  // namespace fb
