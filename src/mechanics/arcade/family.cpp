/*
 * Enters the arcade components in the registry, one line for each type. RunnerItem has no entry,
 * as its pure virtual methods keep it from being created by itself.
 */
#include "engine/templates/registry.h"
#include "mechanics/arcade/auto_move_collect_item_controller.h"
#include "mechanics/arcade/build_tower_item_controller.h"
#include "mechanics/arcade/cat_item_controller.h"
#include "mechanics/arcade/catch_item_controller.h"
#include "mechanics/arcade/claw_machine_controls.h"
#include "mechanics/arcade/gold_mine_item_controller.h"
#include "mechanics/arcade/move_collect_item_controller.h"
#include "mechanics/families.h"

namespace fb {

void RegisterArcade(Registry& registry) {
  registry.Add<AutoMoveCollectItemController>();
  registry.Add<BuildTowerItemController>();
  registry.Add<CatItemController>();
  registry.Add<CatchItemController>();
  // The claw machine needs four entries, since its button, prizes, manager and lever are separate
  // components.
  registry.Add<ClawMachineButtonControl>();
  registry.Add<ClawMachineItemController>();
  registry.Add<ClawMachineManager>();
  registry.Add<ClawMachineStickControl>();
  registry.Add<EnemyMoveController>();
  registry.Add<FloorItemController>();
  registry.Add<GoldMineItemController>();
  registry.Add<MoveCollectItemController>();
  registry.Add<SpawnItemManager>();
}

}  // namespace fb
