#pragma once

#include "runtime/win_positions/slot_positions.h"

namespace fb {

/// Sends pooled things with random pictures across the screen.
class SpawnItemManager : public Component {
 public:
  enum class SpawnType {
    RandomPos,      ///< along lanes, from each start to the end of the same index
    RandomBetween,  ///< from anywhere between two starts, straight across to the level of one end
  };

  std::vector<Ref<Object>> targetSpawnPos, endMovePos;
  SpawnType spawnType = SpawnType::RandomPos;
  std::vector<Sprite> itemSprites;                 ///< a thing's `posId` is the index of its picture
  std::vector<Ref<CollectItemWinPosCheck>> items;  ///< the pool; the first is the prototype
  Vec2 randomTimeBetweenItem{0};                   ///< seconds
  float itemMoveTime = 0;                          ///< seconds

  void StartRun() { SpawnItem(); }
  /// One now, and more until stopped.
  void SpawnItem();
  /// Also takes away those in flight.
  void StopRun();
  /// The same, and switches input off.
  void RestartRun();
  CollectItemWinPosCheck& GetItem();
  void StartMoveItem(CollectItemWinPosCheck& item);

  void Validate(Checker& check) const override;

  COMPONENT(SpawnItemManager, Component, targetSpawnPos, endMovePos, spawnType, itemSprites, items,
            randomTimeBetweenItem, itemMoveTime)

 private:
  struct Route {
    Vec2 from, to;
  };

  Route PickLane() const;
  Route PickCrossing() const;

  std::vector<Tween> flights_;
};

}  // namespace fb
