#pragma once

#include "mechanics/common/held_sound.h"
#include "mechanics/shooting/gun_item.h"

namespace fb {

/// Follows the finger and fires for as long as it is held.
class ShootingGunController : public GunItem {
 public:
  Required<Object> bulletStartPos;  ///< the muzzle
  SoundId holdSFX;
  Vec2 yLimit = kNoLimit;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override { object().SetPosition(WithinLimits(Carried(pos), kNoLimit, yLimit)); }
  void OnEndTouchItem() override;
  void Update() override;

  COMPONENT(ShootingGunController, GunItem, bulletStartPos, bulletParent, holdSFX, bulletTurnOffPos, yLimit)

 private:
  Routine ThrowKnifeIE();
  void LetGo();

  bool isTouch = false;
  HeldSound holdSource;
};

}  // namespace fb
