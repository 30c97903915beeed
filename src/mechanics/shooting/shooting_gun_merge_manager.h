#pragma once

#include <vector>

#include "mechanics/common/grid.h"
#include "mechanics/shooting/gun_item.h"

namespace fb {

class ShootingGunMergeManager;

/// A gun of the merge board. It fires by itself while it stands on the firing grid.
class ShootingGunMergeController : public GunItem {
 public:
  int itemId = 0;                           ///< its tier
  std::vector<Ref<Object>> bulletStartPos;  ///< the muzzles
  LayerMask mergeCheck;                     ///< guns
  LayerMask posCheck;                       ///< slots, whose id is 0 on the bench and 1 on the firing grid

  int ItemId() const { return itemId; }
  bool IsShotPos() const { return isShotPos; }
  Vec2i CurPos() const { return curPos; }

  void Setup(Vec2i mapPos, Vec2 anchorPos, ShootingGunMergeManager& board, Object& parentOfBullets,
             Object& turnOffLine, bool onFiringGrid);
  void TurnOff();

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Update() override;

  COMPONENT(ShootingGunMergeController, GunItem, itemId, bulletStartPos, mergeCheck, posCheck)

 private:
  Routine ShotBulletIE();
  /// Another gun that stands under this one, or none.
  ShootingGunMergeController* GunBelow() const;
  bool TryMerge(ShootingGunMergeController& other);
  bool TrySlot();
  void GoBack();
  void Stand(bool onFiringGrid);

  Ref<ShootingGunMergeManager> manager;
  Vec2i curPos{0};
  bool isShotPos = false;
  bool held_ = false;
  // As they were when it was picked up.
  Vec2 prePos{0};
  bool isPreShotPos = false;
};

/// Fills a bench with guns, which are merged in pairs and moved to a firing grid. The targets win the level.
class ShootingGunMergeManager : public Component {
 public:
  using Gun = ShootingGunMergeController;
  static constexpr Vec2i kNoCell{-1, -1};

  std::vector<Ref<Gun>> itemPrefabs;  ///< by tier
  Required<Object> itemParent, bulletOffPos;
  // "Back" is the bench and "shot" the firing grid; places are anchored positions under `itemParent`.
  Vec2i backMapSize{0}, shotMapSize{0};
  Vec2 backMapStartPos{0}, shotMapStartPos{0};
  Vec2 backMapOffset{0}, shotMapOffset{0};
  float spawnDelayTime = 0;  ///< seconds

  /// Moves a gun's claim from `prePos` to the cell under `anchorPos`; kNoCell if that is not free.
  Vec2i OnGunChangePos(Vec2 anchorPos, bool isBackMap, Vec2i prePos, bool isPreBackMap);
  /// Replaces both by one of the next tier, if there is one. `isBackMap` is where the first came from.
  bool MergeGun(Gun& item1, Gun& item2, bool isBackMap, Vec2 anchorPos);
  /// The first free cell of the bench, column by column, or kNoCell.
  Vec2i GetVacanBackSlot() const;
  /// Still hidden.
  Gun& GetGun(int id);

  Vec2i GetBackMapPosFromCanvasPos(Vec2 canvasPos) const { return Layout(true).CellAt(canvasPos); }
  Vec2i GetShotMapPosFromCanvasPos(Vec2 canvasPos) const { return Layout(false).CellAt(canvasPos); }
  Vec2 GetCanvasPosFromBackMapPos(Vec2i pos) const { return Layout(true).PositionOf(pos); }
  Vec2 GetCanvasPosFromShotMapPos(Vec2i pos) const { return Layout(false).PositionOf(pos); }

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(ShootingGunMergeManager, Component, itemPrefabs, itemParent, bulletOffPos, backMapSize,
            shotMapSize, backMapStartPos, shotMapStartPos, backMapOffset, shotMapOffset, spawnDelayTime)

 private:
  Routine SpawnGun();
  void Place(int tier, Vec2i cell, bool isBackMap);
  CanvasGrid Layout(bool isBackMap) const;
  Grid<bool>& Map(bool isBackMap) { return isBackMap ? backMap : shotMap; }

  Grid<bool> backMap, shotMap;  ///< which cells are taken
  std::vector<std::vector<Ref<Gun>>> pool;
};

/// Has no behaviour.
class MergeShootingItemController : public Component {
  COMPONENT(MergeShootingItemController, Component)
};

}  // namespace fb
