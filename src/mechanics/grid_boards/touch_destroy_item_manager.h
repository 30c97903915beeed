#pragma once

#include "mechanics/common/tile_board.h"

namespace fb {

class TouchDestroyItemManager;

enum class ColorTileType { Red, Yellow, Blue };

class TouchDestroyItemController : public BoardTile<TouchDestroyItemManager> {
 public:
  ColorTileType itemType = ColorTileType::Red;

  ColorTileType ItemType() const { return itemType; }
  void DestroyItem();
  void OnStartTouchItem(Vec2 pos) override;

  COMPONENT(TouchDestroyItemController, BaseItemController, itemType)
};

/// A tap clears a tile with all that touch it in its colour, and those above fall towards row 0.
class TouchDestroyItemManager : public TileBoard<TouchDestroyItemController, ColorTileType> {
 public:
  void OnTouchItem(Vec2i pos, ItemType type);
  /// The cells that a tap on a tile of that colour at `pos` would clear.
  std::vector<Vec2i> GroupAt(Vec2i pos, ItemType type) const;

  void Start() override { Build(*this, 0); }

  COMPONENT(TouchDestroyItemManager, TileBoard)

 private:
  void CheckDestroy(Vec2i pos, ItemType curCheckType, std::vector<Vec2i>& group) const;
  Routine DestroyItemIE(std::vector<Vec2i> destroyItem);
  void MoveDown();
};

}  // namespace fb
