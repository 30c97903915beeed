#pragma once

#include <vector>

#include "mechanics/common/tapped_item.h"

namespace fb {

/// The marks that cleaning tools lay: one pool for each kind.
class CleanItemPool : public Component {
 public:
  std::vector<Ref<Object>> itemPrefabs;

  /// A shown mark of that kind, for the caller to place.
  Object& SpawnItem(int id);
  /// Hides every mark of that kind.
  void RecycleOneItem(int id) { SetShown(poolItem.at(id), false); }
  void RecycleAllItem();
  void Awake() override { poolItem.resize(itemPrefabs.size()); }

  COMPONENT(CleanItemPool, Component, itemPrefabs)

 private:
  std::vector<std::vector<Ref<Object>>> poolItem;
};

struct CleanItemData {
  Required<BaseItemController> Tool;
  std::vector<Ref<Object>> turnOnObject;  ///< shown during this step only

  RECORD(Tool, turnOnObject)
};

/// Hands the player one cleaning tool after another, and is solved when the last has done its work.
class CleanItemManager : public TappedItem {
 public:
  std::vector<CleanItemData> steps;
  Required<CleanItemPool> pool;

  /// The current tool has finished.
  void OnItemCheck();
  void Validate(Checker& check) const override { check.NotEmpty(steps); }
  void Start() override;

  COMPONENT(CleanItemManager, TappedItem, steps, pool)

 private:
  void ShowStep(int index, bool shown);

  int curItemId = 0;
};

}  // namespace fb
