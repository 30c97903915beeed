/*
 * Runs a sliding maze on two records that must agree: the grid, with what stands on each cell, and
 * the pieces, each with its current cell. A swipe becomes a heading, MovePlayer updates the cells
 * at once, and tweens then catch up on the screen. Their end leads to Arrive, or to FallIntoHole
 * and a restart. Swipes are ignored while isAnimRuning is set.
 */
#include "mechanics/grid_boards/maze_manager.h"

#include "mechanics/grid_boards/map_board.h"

namespace fb {
namespace {

constexpr float kSecondsPerCell = 0.1f;
/// Anything shorter is a tap, which has no direction. World units.
constexpr float kShortestSwipe = 0.1f;

Heading HeadingOf(Vec2 swipe) {
  // The longer axis wins and a tie is vertical: (3, -2) is Right, (2, -2) is Down.
  if (std::abs(swipe.x) > std::abs(swipe.y)) return swipe.x < 0 ? Heading::Left : Heading::Right;
  return swipe.y < 0 ? Heading::Down : Heading::Up;
}

}  // namespace

void MazeObjectController::Restart() {
  // The flag is cleared for any type, but only a box was hidden by Fill and has to be shown again.
  if (std::exchange(filled_, false) && ObjectType == maze::Tile::Box) object().Show();
  SetShown(activeObject, false);
  SetShown(filledObject, false);
}

void MazeObjectController::Fill() {
  filled_ = true;
  if (ObjectType == maze::Tile::Box) return object().Hide();
  SetShown(filledObject, true);
}

void MazeManager::Restart() {
  isAnimRuning = isWinablePos = false;
  // Built anew from the starting cells, because pushes have changed the old grid.
  maze = Grid<MaskTileType>({xSize, ySize});
  for (MazeObjectController* thing : mazeObjects) {
    maze[thing->ObjectPos] = thing->ObjectType;
    thing->object().SetAnchoredPosition(GetCanvasPosFromMazePos(thing->ObjectPos));
    thing->ObjectCurPos = thing->ObjectPos;
    thing->Restart();
  }
  curPlayerPos = playerStartPos;
  player->SetAnchoredPosition(GetCanvasPosFromMazePos(curPlayerPos));
  player->Show();
}

void MazeManager::MovePlayer(MoveWay way) {
  if (isWinablePos && way == winMove) return Exit();
  const auto [target, meets] = maze::SlideFrom(maze, curPlayerPos, StepOf(way));
  // Must return before isAnimRuning is set, as no tween would follow to clear it.
  if (target == curPlayerPos) return;

  PlaySound(moveSFX);
  isAnimRuning = true;
  // A slide of 4 cells takes 0.4 s.
  const float seconds = kSecondsPerCell * distance(Vec2(curPlayerPos), Vec2(target));
  curPlayerPos = target;
  // The target is then the box's own cell; the box moves on by one in the same time as the piece
  // slides.
  if (meets == MaskTileType::Box) Push(target, target + StepOf(way), seconds);
  tween()
      .AnchoredMove(*player, GetCanvasPosFromMazePos(target), seconds)
      .Linear()
      .OnComplete([this, way, falls = meets == MaskTileType::Hole] { falls ? FallIntoHole() : Arrive(way); });
}

MazeObjectController* MazeManager::GetObjectFromMazePos(Vec2i cell, MaskTileType type) const {
  for (MazeObjectController* thing : mazeObjects) {
    if (thing->ObjectCurPos == cell && thing->ObjectType == type && !thing->filled()) return thing;
  }
  return nullptr;
}

void MazeManager::OnStartTouchItem(Vec2 pos) {
  // startTouchPos stays empty, so a touch begun during a move does nothing at its end, even if the
  // move is over by then.
  if (isAnimRuning) return;
  BaseItemController::OnStartTouchItem(pos);
  // Setting both makes a touch without a drag 0 long, which is a tap.
  startTouchPos = endTouchPos = pos;
}

void MazeManager::OnEndTouchItem() {
  const std::optional<Vec2> start = std::exchange(startTouchPos, std::nullopt);
  if (isAnimRuning || !start) return;
  BaseItemController::OnEndTouchItem();
  if (distance(*start, endTouchPos) >= kShortestSwipe) MovePlayer(HeadingOf(endTouchPos - *start));
}

void MazeManager::Validate(Checker& check) const {
  if (!IsBoardSize({xSize, ySize})) return check.That(false, "xSize and ySize must be from 1 to 100");
  Grid<bool> taken({xSize, ySize});
  // Takes a free cell and returns true; of two pieces on (2, 3) the second fails. Contains comes
  // first because it guards the index.
  const auto take = [&](Vec2i cell) { return taken.Contains(cell) && !taken[cell] && (taken[cell] = true); };
  check.That(take(playerStartPos), playerStartPos, "must be in the maze");
  for (const MazeObjectController* thing : mazeObjects) {
    check.That(take(thing->ObjectPos), mazeObjects, "must each have a cell of the maze to themselves");
  }
  check.NotEmpty(winPos);
}

void MazeManager::Push(Vec2i from, Vec2i to, float seconds) {
  Ref<MazeObjectController> box = GetObjectFromMazePos(from, MaskTileType::Box);
  Ref<MazeObjectController> hole =
      maze[to] == MaskTileType::Hole ? GetObjectFromMazePos(to, MaskTileType::Hole) : nullptr;
  box->ObjectCurPos = to;
  maze[from] = MaskTileType::Empty;
  // A filled hole becomes plain ice in the grid at once, while the two pieces are marked as filled
  // only when the box gets there.
  maze[to] = hole ? MaskTileType::Empty : MaskTileType::Box;
  Tween move = tween().AnchoredMove(box->object(), GetCanvasPosFromMazePos(to), seconds).Linear();
  if (hole) {
    move.OnComplete([box, hole] {  // down it goes, and the ice is whole again
      if (box) box->Fill();
      if (hole) hole->Fill();
    });
  }
}

void MazeManager::Arrive(MoveWay way) {
  isAnimRuning = false;
  isWinablePos = CheckIsWinPos();
  // A slide that ends on a win cell and already heads for the exit goes straight out, without
  // another swipe.
  if (isWinablePos && way == winMove) Exit();
}

void MazeManager::FallIntoHole() {
  player->Hide();
  // isAnimRuning stays set until Restart clears it, so no swipe moves the hidden piece.
  CallLater("Restart", 0.5f, [this] { Restart(); });
  GetObjectFromMazePos(curPlayerPos, MaskTileType::Hole)->OnActive();
}

void MazeManager::Exit() {
  isAnimRuning = true;  // a swipe now would pull the piece back into the maze
  tween().AnchoredMove(*player, winTargetPos->anchoredPosition(), 0.3f).Linear().OnComplete([this] {
    isCheck = true;
    CheckWin();
  });
}

}  // namespace fb
