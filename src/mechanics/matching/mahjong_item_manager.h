#pragma once

#include <vector>

#include "engine/render/image.h"
#include "mechanics/common/deck.h"
#include "mechanics/common/tapped_item.h"
#include "mechanics/matching/mahjong_rules.h"

namespace fb {

class MahjongItemController;

/// A pile of tiles, taken in matching pairs from those that nothing covers. Solved when the pile is gone.
class MahjongItemManager : public TappedItem {
 public:
  enum class MahjongItemState { NotSetTile, Lock, Clickable, Selected, Clear };

  struct MahjongMapData {
    std::vector<Vec2> layers;  ///< the places of one layer's tiles, in tiles from (0, 0)
    RECORD(layers)
  };

  Required<MahjongItemController> prefab;  ///< its size is that of one place
  std::vector<Sprite> itemSprites, itemSelectSprites;
  std::vector<MahjongMapData> mapData;  ///< bottom first

  void OnItemSelect(MahjongItemController& item);
  /// An anchored position.
  Vec2 GetWorldPosFromMapPos(Vec2 mapPos) const { return mapStartPos + mapPos * tileSize; }

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(MahjongItemManager, TappedItem, prefab, itemSprites, itemSelectSprites, mapData)

 private:
  mahjong::Layout Layout() const;
  void SetupMapData(const mahjong::Layout& layout);
  void CreateMap(const mahjong::Layout& layout);
  void RandomTile(const mahjong::Layout& layout);
  Deck RandomTileType() const { return {itemSprites.size(), random()}; }

  std::vector<Ref<MahjongItemController>> tiles;  ///< as in the layout
  Vec2 mapStartPos{0}, tileSize{0};
  Ref<MahjongItemController> curItem;
  int curNum = 0;  ///< tiles cleared
};

class MahjongItemController : public TappedItem {
 public:
  using MahjongItemState = MahjongItemManager::MahjongItemState;
  using Tiles = std::vector<Ref<MahjongItemController>>;

  Required<Image> baseTileIcon, tileSelectIcon;
  Required<Object> tileCover;  ///< shown while it is locked

  int Layer() const { return layer; }
  Vec2 MapPos() const { return mapPos; }
  int TileType() const { return tileType; }
  MahjongItemState State() const { return state; }
  const Tiles& GetAboveTiles() const { return aboveTile; }
  const Tiles& GetUnderTiles() const { return underTile; }

  void Setup(const mahjong::Place& place, Vec2 pos, MahjongItemManager& board);
  void SetupItemType(const Sprite& itemIcon, const Sprite& selectItemIcon, int type);
  void SetLinkedTile(Tiles above, Tiles under);
  void SetState(MahjongItemState newState);
  void CheckUnlock();

  void OnStartTouchItem(Vec2 pos) override;

  COMPONENT(MahjongItemController, TappedItem, baseTileIcon, tileSelectIcon, tileCover)

 private:
  int layer = 0;
  Vec2 mapPos{0};
  int tileType = 0;
  MahjongItemState state = MahjongItemState::NotSetTile;
  Tiles aboveTile, underTile;
  Ref<MahjongItemManager> manager;
};

}  // namespace fb
