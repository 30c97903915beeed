/*
 * Adds the component types of the shooting family to the registry, in alphabetical order. GunItem,
 * the base that holds what the guns share, is not added itself.
 */
#include "engine/templates/registry.h"
#include "mechanics/families.h"
#include "mechanics/shooting/moving_targets.h"
#include "mechanics/shooting/shooter_item_controller.h"
#include "mechanics/shooting/shooting_gun_controller.h"
#include "mechanics/shooting/shooting_gun_merge_manager.h"
#include "mechanics/shooting/shooting_random_spawn_pos_manager.h"

namespace fb {

// A derived type needs a line of its own beside its base, as ShootingWinPos and
// RandomMoveShootingWinPos both have.
void RegisterShooting(Registry& registry) {
  registry.Add<MergeShootingItemController>();
  registry.Add<MoveItemController>();
  registry.Add<RandomMoveShootingWinPos>();
  registry.Add<ShooterItemController>();
  registry.Add<ShooterWinPos>();
  registry.Add<ShootingBulletController>();
  registry.Add<ShootingGunController>();
  registry.Add<ShootingGunMergeController>();
  registry.Add<ShootingGunMergeManager>();
  registry.Add<ShootingMoveWinPos>();
  registry.Add<ShootingRandomSpawnPosManager>();
  registry.Add<ShootingWinPos>();
  registry.Add<ShootingWinPosManager>();
}

}  // namespace fb
