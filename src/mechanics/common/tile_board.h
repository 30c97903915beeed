#pragma once

#include <vector>

#include "mechanics/common/grid.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// A tile that a TileBoard lays out and that is played by tapping it.
template <class Manager>
class BoardTile : public TappedItem {
 public:
  Vec2i CurPos() const { return curPos; }

  void Setup(Vec2i pos, Vec2 canvasPos, Manager& board) {
    MoveItem(pos, canvasPos);
    manager = &board;
  }
  void MoveItem(Vec2i pos, Vec2 canvasPos) {
    curPos = pos;
    object().SetAnchoredPosition(canvasPos);
  }

 protected:
  Vec2i curPos{0};
  Ref<Manager> manager;
};

/// A full rectangle of tiles, copied from one prototype for each type, that is solved when all are gone.
template <class Tile, class Type>
class TileBoard : public TappedItem {
 public:
  using ItemType = Type;

  std::vector<Ref<Tile>> itemPrefab;  ///< by the type's value
  std::vector<Type> level;            ///< row after row
  Vec2i levelSize{0};
  Required<Object> itemParent;
  Vec2 boardOriginPos{0}, boardPosOffset{0};

  Vec2 GetCanvasPosFromBoardPos(int x, int y) const {
    return CanvasGrid{boardOriginPos, boardPosOffset}.PositionOf({x, y});
  }
  const Grid<Ref<Tile>>& tiles() const { return levelItems; }
  bool busy() const { return isAnimRuning; }

  void Validate(Checker& check) const override {
    const bool sized =
        levelSize.x > 0 && levelSize.y > 0 && int64_t{levelSize.x} * levelSize.y == std::ssize(level);
    check.That(sized, level, "needs one entry for each cell of levelSize");
    const auto hasPrototype = [this](Type type) {
      const size_t index = static_cast<size_t>(type);
      return index < itemPrefab.size() && itemPrefab[index]->itemType == type;
    };
    check.That(std::ranges::all_of(level, hasPrototype), itemPrefab,
               "must hold each type's tile at its place");
  }

  COMPONENT(TileBoard, TappedItem, itemPrefab, level, levelSize, itemParent, boardOriginPos, boardPosOffset)

 protected:
  /// Lays the tiles out, inside a ring of that many empty cells.
  template <class Manager>
  void Build(Manager& manager, int ring) {
    levelItems = Grid<Ref<Tile>>(levelSize + 2 * ring);
    const Grid<Type> types(levelSize, level);
    for (Vec2i entry : types.Cells()) {
      const Vec2i cell = entry + ring;
      Tile& tile = CopyOf(*itemPrefab[static_cast<size_t>(types[entry])], *itemParent);
      tile.Setup(cell, GetCanvasPosFromBoardPos(cell.x, cell.y), manager);
      tile.object().Show();
      levelItems[cell] = &tile;
    }
  }

  void CountCleared(int count) {
    curNum += count;
    if (curNum < std::ssize(level)) return;
    isCheck = true;
    CheckWin();
  }

  Grid<Ref<Tile>> levelItems;
  bool isAnimRuning = false;

 private:
  int curNum = 0;
};

}  // namespace fb
