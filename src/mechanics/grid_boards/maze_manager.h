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

  void OnActive() { SetShown(activeObject, true); }
  void Restart() { SetShown(activeObject, false); }

  COMPONENT(MazeObjectController, Component, ObjectPos, ObjectType, activeObject)
};

/// A swipe slides the piece until something stops it. Solved when it leaves from a win cell in the exit's
/// direction.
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
  Vec2 GetCanvasPosFromMazePos(Vec2i cell) const {
    return CanvasGrid{mazeOriginPos, mazePosOffset}.PositionOf(cell);
  }
  /// By type too, since a box may stand over a hole.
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
