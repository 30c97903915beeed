/*
 * Sends a thing off at once and books the next one after a random wait, until StopRun breaks the
 * chain. Each thing comes from the pool, gets a random picture and a route, and is hidden at the
 * end of its flight to be used again. The flights are kept so that a stop can end them midway.
 */
#include "mechanics/arcade/spawn_item_manager.h"

#include "mechanics/common/pool.h"
#include "runtime/input_controller.h"

namespace fb {

void SpawnItemManager::SpawnItem() {
  StartMoveItem(GetItem());
  CallLater("SpawnItem", random().Between(randomTimeBetweenItem), [this] { SpawnItem(); });
}

void SpawnItemManager::StopRun() {
  CancelCalls();
  // A flight left alive would go on moving its hidden thing.
  for (Tween& flight : flights_) flight.Kill();
  for (CollectItemWinPosCheck* item : items) item->object().Hide();
}

void SpawnItemManager::RestartRun() {
  // The runner switches input on again when its figure is back at the start.
  InputController::Ins->SetIsPlaying(false);
  StopRun();
}

CollectItemWinPosCheck& SpawnItemManager::GetItem() {
  CollectItemWinPosCheck& item = TakeFromPool(items, *items.front(), *items.front()->object().parent());
  item.object().Show();
  return item;
}

void SpawnItemManager::StartMoveItem(CollectItemWinPosCheck& item) {
  const int id = random().Int(0, std::ssize(itemSprites));
  item.SetSprite(itemSprites[id], id);
  const Route route = spawnType == SpawnType::RandomPos ? PickLane() : PickCrossing();
  item.CurTrans().SetPosition(route.from);
  // Finished flights are dropped here, or the list would grow with each thing sent.
  std::erase_if(flights_, [](const Tween& flight) { return !flight.alive(); });
  flights_.push_back(
      tween().Move(item.CurTrans(), route.to, itemMoveTime).Linear().OnComplete(item.WhileAlive([&item] {
        item.object().Hide();
      })));
}

void SpawnItemManager::Validate(Checker& check) const {
  check.NotEmpty(itemSprites, items, endMovePos);
  check.Positive(itemMoveTime);
  check.That(randomTimeBetweenItem.x > 0 && randomTimeBetweenItem.y > 0, randomTimeBetweenItem,
             "must be above 0");
  // A lane reads both lists at one index, while a crossing reads the first two starts and the
  // first end.
  spawnType == SpawnType::RandomPos ? check.SameLength(targetSpawnPos, endMovePos)
                                    : check.AtLeast(targetSpawnPos, 2);
}

SpawnItemManager::Route SpawnItemManager::PickLane() const {
  const int lane = random().Int(0, std::ssize(targetSpawnPos));
  return {targetSpawnPos[lane]->position(), endMovePos[lane]->position()};
}

SpawnItemManager::Route SpawnItemManager::PickCrossing() const {
  const Vec2 a = targetSpawnPos[0]->position(), b = targetSpawnPos[1]->position();
  const bool upright = std::abs(a.x - b.x) <= 0.01f;
  const Vec2 from = upright ? Vec2(a.x, random().Float(a.y, b.y)) : Vec2(random().Float(a.x, b.x), a.y);
  const Vec2 end = endMovePos[0]->position();
  // Goes along the longer way. From (1, 5) with the end at (0, -5), the gaps are 1 and 10, so the
  // thing falls straight to (1, -5).
  const bool vertical = std::abs(from.x - end.x) < std::abs(from.y - end.y);
  return {from, vertical ? Vec2(from.x, end.y) : Vec2(end.x, from.y)};
}

}  // namespace fb
