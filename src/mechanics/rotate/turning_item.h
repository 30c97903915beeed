#pragma once

#include "mechanics/common/held_sound.h"
#include "runtime/base_item_controller.h"

namespace fb {

/// Base of the items that wind `rotateTarget` round its own position, with a sound while the finger moves.
class TurningItem : public BaseItemController {
 public:
  Required<Object> rotateTarget;
  SoundId moveSFX;

  void OnEndTouchItem() override;
  void OnCancelTouchItem() override { moveSource.Stop(); }
  void OnDisable() override { moveSource.Stop(); }

  COMPONENT(TurningItem, BaseItemController, rotateTarget, moveSFX)

 protected:
  /// Whether the finger has come `leastMove` world units since it last counted. Starts or stops the sound.
  bool FingerMoved(Vec2 pos, float leastMove);
  /// The degrees by which `rotateTarget` would have to turn to point its right axis there.
  float TurnTowards(Vec2 pos) const;

  Vec2 prePos{0};

 private:
  HeldSound moveSource;
};

}  // namespace fb
