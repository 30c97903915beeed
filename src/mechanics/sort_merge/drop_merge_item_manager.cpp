/*
 * Runs a game in which dropped pieces merge by kind. A piece from its kind's pool hangs on the
 * holder and follows the finger until DropItem gives it to the physics, and a delayed spawn fills
 * the holder again. Active twins that collide reach OnMerge, which hides both and drops one of the
 * next kind between them. Making the last kind sets isCheck, which stops further drags, drops and
 * merges.
 */
#include "mechanics/sort_merge/drop_merge_item_manager.h"

#include "engine/physics/collider.h"
#include "mechanics/common/pool.h"

namespace fb {

void DropMergeItemController::Setup(DropMergeItemManager& owner) { manager = &owner; }

void DropMergeItemController::DropItem() {
  rigidbody->Halt();  // it still has the speed at which it last merged
  rigidbody->simulated = true;
  isActive = true;
  // CanMerge refuses contacts in this same frame, so a freshly merged piece can merge again from
  // the next frame on.
  dropFrame_ = scene().time().frame;
}

void DropMergeItemController::TurnOff() {
  rigidbody->simulated = false;
  isActive = false;
  object().Hide();
}

void DropMergeItemController::OnCollisionEnter(Collider& other) {
  DropMergeItemController* twin = other.Get<DropMergeItemController>();
  // If both pieces report the contact, the first call turns both off and the second fails
  // CanMerge.
  if (twin && twin->itemId == itemId && CanMerge() && twin->CanMerge()) manager->OnMerge(*this, *twin);
}

bool DropMergeItemController::CanMerge() const {
  // The contacts of a frame go on arriving for a piece that has merged, even once the pool has reused it.
  return isActive && dropFrame_ != scene().time().frame;
}

void DropMergeItemManager::OnMerge(DropMergeItemController& item1, DropMergeItemController& item2) {
  if (isCheck) return;
  const int kind = item1.ItemId() + 1;
  // With five kinds, two of kind 3 make kind 4 and solve it. Merging stops there, so kind never
  // runs past the end of the pools.
  isCheck = kind == kindCount() - 1;
  if (isCheck) CheckWin();
  PlaySound(isCheck ? checkedSFX : mergeSFX);

  const Vec2 between = mix(item1.object().position(), item2.object().position(), 0.5f);
  item1.TurnOff();
  item2.TurnOff();
  DropMergeItemController& merged = GetItem(kind);
  merged.object().SetPosition(between);
  merged.object().SetAngle(0);
  merged.DropItem();
}

void DropMergeItemManager::SpawnNewDropItem() {
  // The + 1 lets the greatest kind be drawn too: a range of 0 to 2 gives 0, 1 or 2.
  curItem = &GetItem(random().Int(randomStartDropItem.x, randomStartDropItem.y + 1));
  Object& piece = curItem->object();
  piece.SetParent(*moveTarget);
  piece.SetLocalPosition({0, 0});
  piece.SetAngle(0);
}

DropMergeItemController& DropMergeItemManager::GetItem(int id) {
  DropMergeItemController& item = TakeFromPool(itemPool[id], *itemPrefabs[id], *itemParent);
  item.Setup(*this);
  item.object().Show();
  return item;
}

void DropMergeItemManager::OnStartTouchItem(Vec2 pos) {
  if (!CanDrop()) return;
  BaseItemController::OnStartTouchItem(pos);
  moveTarget->SetX(pos.x);
}

void DropMergeItemManager::OnDragItem(Vec2 pos) {
  if (!CanDrop()) return;
  // Larger kinds can keep a wider margin: limits of -3 and 3 with a margin of 0.5 hold the piece
  // within -2.5 and 2.5.
  const float margin = itemCheckExtra[curItem->ItemId()];
  moveTarget->SetX(Clamp(pos.x, {moveLimitMin->position().x + margin, moveLimitMax->position().x - margin}));
}

void DropMergeItemManager::OnEndTouchItem() {
  if (!CanDrop()) return;
  BaseItemController::OnEndTouchItem();
  // Taken off the holder first, so that the holder's next moves don't carry the falling piece
  // along.
  curItem->object().SetParent(*itemParent);
  // Emptying curItem makes CanDrop fail until the next spawn, so one piece can't be dropped twice.
  std::exchange(curItem, nullptr)->DropItem();
  CallLater("SpawnNewDropItem", waitTime, [this] { SpawnNewDropItem(); });
}

void DropMergeItemManager::Validate(Checker& check) const {
  const Vec2i drawn = randomStartDropItem;
  check.AtLeast(itemPrefabs, 2);
  check.SameLength(itemPrefabs, itemCheckExtra);
  check.That(0 <= drawn.x && drawn.x <= drawn.y && drawn.y < kindCount() - 1, randomStartDropItem,
             "must be a range of kinds below the last");
  for (int kind = 0; kind < kindCount(); ++kind) {
    const DropMergeItemController& prefab = *itemPrefabs[kind];
    check.That(prefab.ItemId() == kind, itemPrefabs, "must have the ids 0, 1, 2 and so on, in order");
    check.That(!prefab.object().shown() && !(prefab.rigidbody && prefab.rigidbody->simulated), itemPrefabs,
               "must be hidden and not simulated");
    check.Has<Collider>(prefab.object());
  }
}

void DropMergeItemManager::Start() {
  itemPool.resize(kindCount());
  for (int kind = 0; kind < kindCount(); ++kind) {
    // Small kinds get more copies, as they are used up faster: four kinds get 7, 5, 3 and 1.
    for (int i = 0; i < 2 * (kindCount() - kind) - 1; ++i) {
      itemPool[kind].push_back(&CopyOf(*itemPrefabs[kind], *itemParent));
    }
  }
  SpawnNewDropItem();
}

}  // namespace fb
