#pragma once

#include <vector>

#include "mechanics/common/held_sound.h"
#include "mechanics/drag_tools/clean_tool.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

/// A cleaning tool that scrubs: a CleanWinPosCheck counts one pass each time the tool comes onto it.
class SpawnToolController : public CleanTool {
 public:
  /// It jumps onto the finger when it is picked up.
  bool isMoveWithHand = false;
  ColliderType colliderType = ColliderType::Box;
  Vec2 checkRange{0};  ///< world units: the size of the box, or in x the radius of the circle
  /// Its marks disappear when it has finished.
  bool despawnItemOnClear = false;
  float rightRotate = 0;                            ///< the local angle while held
  Ref<BaseGameplayEffectController> onCheckEffect;  ///< for each pass
  Ref<BaseGameplayEffectController> onTouchEffect;  ///< while held
  Ref<BaseGameplayEffectController> onHoldEffect;   ///< played in every frame of a drag
  SoundId holdSFX;
  bool isScale = false;
  float normalScale = 1, touchScale = 1;

  void OnStartTouchItem(Vec2 pos) override;
  void Start() override;

  COMPONENT(SpawnToolController, CleanTool, isMoveWithHand, colliderType, checkRange, despawnItemOnClear,
            rightRotate, onCheckEffect, onTouchEffect, onHoldEffect, holdSFX, isScale, normalScale,
            touchScale)

 private:
  void OnCarried() override { PlayEffect(onHoldEffect); }
  void OnMarkLaid(Vec2 mark) override;
  void OnReleased() override;

  std::vector<Ref<Collider>> preTouchColliders;  ///< covered at the previous mark
  HeldSound holdAS;
};

}  // namespace fb
