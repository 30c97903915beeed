#pragma once

#include <vector>

#include "mechanics/common/move_way.h"
#include "mechanics/grid_boards/maze_rules.h"
#include "runtime/base_item_controller.h"

namespace fb {

/// A rock, a box or a hole of a maze.
class MazeObjectController : public Component {
 public:
  Vec2i ObjectPos{0};  ///< the cell that it starts on
  Vec2i ObjectCurPos{0};
  maze::Tile ObjectType = maze::Tile::Rock;
  Ref<Object> activeObject;  ///< shown when the piece falls into this hole
  Ref<Object> filledObject;  ///< shown when a box has filled this hole, which is ice from then on

  void OnActive() { SetShown(activeObject, true); }
  void Restart();
  /// A box that has gone down a hole, or a hole that a box has filled: either way it is out of the maze.
  bool filled() const { return filled_; }
  void Fill();

  COMPONENT(MazeObjectController, Component, ObjectPos, ObjectType, activeObject, filledObject)

 private:
  bool filled_ = false;
};

/// A swipe slides the piece until something stops it. A box next to it is pushed one cell, onto the ice or
/// into a hole, which it fills. Solved when the piece leaves from a win cell in the exit's direction.
class MazeManager : public BaseItemController {
 public:
  using MaskTileType = maze::Tile;
  using MoveWay = Heading;

  int xSize = 0, ySize = 0;
  std::vector<Vec2i> winPos;
  MoveWay winMove = MoveWay::Up;
  std::vector<Ref<MazeObjectController>> mazeObjects;
  Required<Object> player;
  Vec2i playerStartPos{0};
  Vec2 mazeOriginPos{0}, mazePosOffset{0};
  Required<Object> winTargetPos;
  SoundId moveSFX;

  void Restart();
  void MovePlayer(MoveWay way);
  bool CheckIsWinPos() const { return std::ranges::count(winPos, curPlayerPos) > 0; }
  /// What stands on each cell now, and where the piece is.
  const Grid<MaskTileType>& tiles() const { return maze; }
  Vec2i playerPos() const { return curPlayerPos; }
  bool busy() const { return isAnimRuning; }
  Vec2 GetCanvasPosFromMazePos(Vec2i cell) const {
    return CanvasGrid{mazeOriginPos, mazePosOffset}.PositionOf(cell);
  }
  /// By type too, since a box may stand on a filled hole. Leaves out what is filled.
  MazeObjectController* GetObjectFromMazePos(Vec2i cell, MaskTileType type) const;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override { endTouchPos = pos; }
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override { Restart(); }

  COMPONENT(MazeManager, BaseItemController, xSize, ySize, winPos, winMove, mazeObjects, player,
            playerStartPos, mazeOriginPos, mazePosOffset, winTargetPos, moveSFX)

 private:
  void Push(Vec2i from, Vec2i to, float seconds);
  void Arrive(MoveWay way);
  void FallIntoHole();
  void Exit();

  Grid<MaskTileType> maze;
  Vec2i curPlayerPos{0};
  bool isWinablePos = false;
  std::optional<Vec2> startTouchPos;
  Vec2 endTouchPos{0};
  bool isAnimRuning = false;
};

}  // namespace fb
