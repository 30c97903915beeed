#pragma once

#include <vector>

#include "runtime/base_item_controller.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

/// A crosshair that follows the finger and shoots once when it lifts. Solved after enough hits. It keeps to
/// the play area, so that it is never left over the prompt or the buttons, and a shot that finds nothing
/// says no.
class ShooterItemController : public BaseItemController {
 public:
  Required<Object> scaleTarget;
  float startScale = 1, endScale = 0;  ///< at rest, and while aiming
  Ref<Object> turnOnObject;            ///< shown while aiming
  Required<Object> moveObject;
  Required<Object> checkPos;  ///< the point that is shot at
  LayerMask checkMask;
  std::vector<Ref<Object>> bullets;  ///< the pool of shot marks; more are copied from the first
  Required<Object> bulletParent;
  float bulletMoveTime = 0;  ///< seconds until a shot lands
  int numNeed = 0;

  Object& GetBullet();

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override { moveObject->SetPosition(Aimed(pos)); }
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override { check.NotEmpty(bullets); }
  void Start() override;

  COMPONENT(ShooterItemController, BaseItemController, scaleTarget, startScale, endScale, turnOnObject,
            moveObject, checkPos, checkMask, bullets, bulletParent, bulletMoveTime, numNeed)

 private:
  /// Where the crosshair goes for a finger here: as near it as keeps all of it in the play area when grown.
  Vec2 Aimed(Vec2 finger) const;
  void Shoot();
  void Land(WinPosCheck* target);
  void ScaleTo(float scale) { scaleEffect = tween().Scale(*scaleTarget, scale, 0.05f).Linear(); }

  HeldTween scaleEffect;
  int curNum = 0;
};

/// Answers a shot with an effect and a sound.
class ShooterWinPos : public WinPosCheck {
 public:
  Required<BaseGameplayEffectController> checkEffect;
  SoundId winEffect;

  void AddStep() override;

  COMPONENT(ShooterWinPos, WinPosCheck, checkEffect, winEffect)
};

}  // namespace fb
