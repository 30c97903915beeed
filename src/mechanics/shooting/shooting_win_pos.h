#pragma once

#include <vector>

#include "runtime/base_item_controller.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

/// What the targets that take several hits share.
class HitCountingWinPos : public WinPosCheck {
 public:
  int numNeed = 0;
  Ref<BaseGameplayEffectController> hitEffect;
  Ref<BaseGameplayEffectController> normalEffect;  ///< played at the start, and after each hit effect

  void Start() override { PlayEffect(normalEffect); }

  COMPONENT(HitCountingWinPos, WinPosCheck, numNeed, hitEffect, normalEffect)

 protected:
  /// True if that brings it down. The count outlasts being hidden and shown again.
  bool TakeHit();

 private:
  int curNum = 0;
};

class ShootingWinPosManager;

/// One of a fixed set of targets.
class ShootingWinPos : public HitCountingWinPos {
 public:
  Required<ShootingWinPosManager> manager;
  float timeToAdd = 0;  ///< seconds of contact, in all, before hits begin to count

  void AddStep() override;

  COMPONENT(ShootingWinPos, HitCountingWinPos, manager, timeToAdd)

 private:
  float curTime = 0;
};

/// Solved when every target of the set is down.
class ShootingWinPosManager : public BaseItemController {
 public:
  std::vector<Ref<ShootingWinPos>> shootTarget;

  void OnTargetDie();
  /// Puts the targets up again, as weakened as they were.
  void ResetGame();

  void OnDragItem(Vec2) override {}
  void Validate(Checker& check) const override { check.NotEmpty(shootTarget); }

  COMPONENT(ShootingWinPosManager, BaseItemController, shootTarget)

 private:
  int curNum = 0;
};

}  // namespace fb
