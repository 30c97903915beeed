/*
 * Adds the aiming and throwing components to the registry it is given, among them the ball and the
 * knife, which are components in their own right beside the controllers that launch them.
 */
#include "engine/templates/registry.h"
#include "mechanics/aim_throw/block_ball_item_controller.h"
#include "mechanics/aim_throw/target_move_item_controller.h"
#include "mechanics/aim_throw/throw_item_controller.h"
#include "mechanics/aim_throw/throw_knife_item_controller.h"
#include "mechanics/families.h"

namespace fb {

void RegisterAimThrow(Registry& registry) {
  registry.Add<BallItemController>();
  registry.Add<BlockBallItemController>();
  registry.Add<KnifeController>();
  registry.Add<TargetMoveItemController>();
  registry.Add<ThrowItemController>();
  registry.Add<ThrowKnifeItemController>();
}

}  // namespace fb
