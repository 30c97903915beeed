#pragma once

#include <vector>

#include "mechanics/common/draggable_item.h"
#include "mechanics/common/move_way.h"
#include "mechanics/grid_boards/map_board.h"

namespace fb {

class UnblockItemManager;

/// A block that slides along its own axis through free cells. The marked one is solved by reaching the exit.
class UnblockItemController : public DraggableItem {
 public:
  MoveWay moveWay = MoveWay::X;
  int type = 2;  ///< its length in cells: 2 or 3
  bool isRight = false;
  Vec2i curPos{0};  ///< its leftmost or lowest cell
  Required<UnblockItemManager> manager;

  /// From one of its cells to the next.
  Vec2i step() const { return moveWay == MoveWay::X ? Vec2i(1, 0) : Vec2i(0, 1); }
  void SetPos(Vec2i pos, Vec2 canvasPos);

  /// Jolts it from its cell by so many canvas units, and back.
  void Knock(Vec2 by);

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;

  COMPONENT(UnblockItemController, DraggableItem, moveWay, type, isRight, curPos, manager)

 private:
  Vec2 moveLimit{0};  ///< for its anchored centre, along its axis
  Vec2 lane_{0};      ///< its anchored centre when picked up
  int leaning_ = 0;   ///< -1 or 1 while pushed against what stops it
  void StopKnock();

  HeldTween knock_;
  Vec2 knockedFrom_{0};
};

class UnblockItemManager : public MapBoard {
 public:
  Vec2 WinMoveExtra{0};  ///< how far the marked block slides out
  Vec2i winPos{0};       ///< its first cell at the exit
  std::vector<Ref<UnblockItemController>> unblockItems;
  SoundId bumpSFX;  ///< a held block pushed against what stops it

  /// Gives the block's limits. Only one block is held at a time, or two could be slid into the same cell:
  /// any other is put down where it is.
  Vec2 OnItemTouch(UnblockItemController& item);
  bool Holds(const UnblockItemController& item) const { return held_ == &item; }
  /// Snaps the block to the nearest cells; true if it is then at the exit.
  bool OnItemEndTouch(UnblockItemController& item, Vec2 canvasPos);
  /// The held block is pushed against what stops it, forwards (1) or back (-1) along its axis: the block in
  /// its way, if any, is knocked.
  void Bump(const UnblockItemController& item, int heading);
  /// The first cell of a block of that axis and length whose centre is there.
  Vec2i GetPosFromCanvasPos(Vec2 canvasPos, MoveWay dir, int type) const;

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(UnblockItemManager, MapBoard, WinMoveExtra, winPos, unblockItems, bumpSFX)

 private:
  /// From a block's first cell to its centre, in cells.
  static Vec2 ToCenter(MoveWay dir, int type);
  Vec2 CenterAt(const UnblockItemController& item, Vec2i first) const;
  void Mark(const UnblockItemController& item, bool occupied);
  void Place(UnblockItemController& item, Vec2i first);

  Grid<bool> map;
  Ref<UnblockItemController> held_;
};

}  // namespace fb
