#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "runtime/base_item_controller.h"

namespace fb {

class DropMergeItemManager;

/// A piece of the merge drop: in its pool, in the holder, or active in the container.
class DropMergeItemController : public Component {
 public:
  int itemId = 0;  ///< its kind
  Required<Rigidbody> rigidbody;

  int ItemId() const { return itemId; }
  bool IsActive() const { return isActive; }
  void Setup(DropMergeItemManager& owner);
  void DropItem();
  void TurnOff();

  void OnCollisionEnter(Collider& other) override;

  COMPONENT(DropMergeItemController, Component, itemId, rigidbody)

 private:
  bool CanMerge() const;

  bool isActive = false;
  Ref<DropMergeItemManager> manager;
  uint64_t dropFrame_ = 0;
};

/// The finger slides a holder and drops its piece. Two of a kind that touch become one of the next, and the
/// last kind solves it.
class DropMergeItemManager : public BaseItemController {
 public:
  Required<Object> moveTarget;  ///< the holder
  Required<Object> itemParent;
  std::vector<Ref<DropMergeItemController>> itemPrefabs;  ///< by kind, smallest first
  std::vector<float> itemCheckExtra;                      ///< by kind: world units kept from the limits
  Vec2i randomStartDropItem{0};                           ///< the least and greatest kind of a new piece
  float waitTime = 0;                                     ///< seconds from a drop to the next piece
  Required<Object> moveLimitMin, moveLimitMax;
  SoundId mergeSFX;

  void OnMerge(DropMergeItemController& item1, DropMergeItemController& item2);
  void SpawnNewDropItem();
  /// A shown piece of that kind, from its pool.
  DropMergeItemController& GetItem(int id);
  /// None between a drop and the next piece.
  DropMergeItemController* held() const { return curItem; }

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(DropMergeItemManager, BaseItemController, moveTarget, itemParent, itemPrefabs, itemCheckExtra,
            randomStartDropItem, waitTime, moveLimitMin, moveLimitMax, mergeSFX)

 private:
  bool CanDrop() const { return !isCheck && curItem; }
  int kindCount() const { return itemPrefabs.size(); }

  std::vector<std::vector<Ref<DropMergeItemController>>> itemPool;  ///< by kind
  Ref<DropMergeItemController> curItem;
};

}  // namespace fb
