#pragma once

#include <vector>

#include "mechanics/common/draggable_item.h"
#include "mechanics/shooting/shooting_bullet_controller.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// What the kinds of gun share: they are carried by the finger and fire from a pool of bullets.
class GunItem : public DraggableItem {
 public:
  Required<ShootingBulletController> bulletPrefab;
  float timeBetweenBullet = 0;  ///< seconds
  SoundId startSFX;             ///< of each shot
  Ref<BaseGameplayEffectController> holdEffect;

  ShootingBulletController& GetBullet();

  COMPONENT(GunItem, DraggableItem, bulletPrefab, timeBetweenBullet, startSFX, holdEffect)

 protected:
  void FireFrom(const Object& muzzle);

  Required<Object> bulletParent, bulletTurnOffPos;
  RoutineHandle spawnBullet;

 private:
  std::vector<Ref<ShootingBulletController>> bullets;
};

}  // namespace fb
