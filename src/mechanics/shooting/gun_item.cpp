/*
 * Fires bullets taken from a pool: each is shown, then placed and turned to match the muzzle
 * before it starts to move.
 */
#include "mechanics/shooting/gun_item.h"

#include "mechanics/common/pool.h"

namespace fb {

ShootingBulletController& GunItem::GetBullet() {
  ShootingBulletController& bullet = TakeFromPool(bullets, *bulletPrefab, *bulletParent);
  bullet.object().Show();
  return bullet;
}

void GunItem::FireFrom(const Object& muzzle) {
  ShootingBulletController& bullet = GetBullet();
  bullet.object().SetPosition(muzzle.position());
  bullet.object().SetAngle(muzzle.angle());
  bullet.StartMove(*bulletTurnOffPos);
}

}  // namespace fb
