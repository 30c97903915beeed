#pragma once

#include "engine/scene/component.h"
#include "mechanics/common/grid.h"

namespace fb {

/// Whether a template's board size is one that a board can have.
inline bool IsBoardSize(Vec2i size) { return size == glm::clamp(size, 1, 100); }

/// A board whose pieces are placed on its cells by their anchored positions.
class MapBoard : public Component {
 public:
  Vec2i mapSize{0};
  Vec2 mapStartPos{0};  ///< of cell (0, 0)
  Vec2 mapOffset{0};    ///< from one cell to the next

  Vec2 GetCanvasPosFromPos(Vec2 pos) const { return CanvasGrid{mapStartPos, mapOffset}.PositionOf(pos); }
  /// May lie off the board.
  Vec2i GetPosFromCanvasPos(Vec2 canvasPos) const {
    return CanvasGrid{mapStartPos, mapOffset}.CellAt(canvasPos);
  }
  bool OnBoard(Vec2i cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < mapSize.x && cell.y < mapSize.y;
  }

  void Validate(Checker& check) const override {
    check.That(IsBoardSize(mapSize), mapSize, "must be from 1 to 100");
    check.That(mapOffset.x >= 1 && mapOffset.y >= 1, mapOffset, "must be at least 1");
  }

  COMPONENT(MapBoard, Component, mapSize, mapStartPos, mapOffset)
};

}  // namespace fb
