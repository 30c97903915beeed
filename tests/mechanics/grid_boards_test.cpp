/*
 * Checks puzzles played on cells: sliding over ice, logs that block each other, a picture with one
 * empty square, packing a bag and breaking groups of coloured tiles. The rule for a slide is
 * tested directly on grids of one row, and the rest is played with a finger. Results are read both
 * as cells, such as curPos, and as places on the canvas, because a piece can lean or be dragged
 * without changing its cell. The waits between touches matter, as a tap made while tiles are still
 * falling is ignored.
 */
#include "engine/physics/physics.h"
#include "mechanics/grid_boards/maze_manager.h"
#include "mechanics/grid_boards/sort_item_in_bag_item_manager.h"
#include "mechanics/grid_boards/touch_destroy_item_manager.h"
#include "mechanics/grid_boards/unblock_item_manager.h"
#include "runtime/level_controller.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::HasSubstr;

class GridBoardsTest : public GameTest {};

TEST(MazeRules, WhatStopsASlide) {
  using enum maze::Tile;
  // Each slide starts in cell 0 and goes right; target is where it ends and meets is what it acts
  // on there. A box is pushed only from the cell beside it and with room behind: {Empty, Box,
  // Empty} ends at 1 with the box pushed, while {Empty, Empty, Box, Empty} also ends at 1 but just
  // stops in front of it. The edge of the grid blocks a box as a rock does.
  const struct {
    std::vector<maze::Tile> row;
    int target;
    maze::Tile meets;
  } cases[] = {
      {{Empty, Empty, Empty}, 2, Empty},      {{Empty, Empty, Rock}, 1, Empty},
      {{Empty, Empty, Box, Empty}, 1, Empty}, {{Empty, Box, Empty}, 1, Box},
      {{Empty, Box, Rock}, 0, Empty},         {{Empty, Box}, 0, Empty},
      {{Empty, Empty, Hole, Empty}, 2, Hole}, {{Empty, Box, Hole}, 1, Box},
      {{Empty, Box, Box, Empty}, 0, Empty},
  };
  for (const auto& [row, target, meets] : cases) {
    SCOPED_TRACE(testing::PrintToString(row));
    const maze::Slide slide = maze::SlideFrom(Grid<maze::Tile>({row.size(), 1}, row), {0, 0}, {1, 0});
    EXPECT_EQ(slide.target.x, target);
    EXPECT_EQ(slide.meets, meets);
  }
}

TEST_F(GridBoardsTest, ABoxFillsAHoleForGoodUntilAFallRestartsTheMaze) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [rink]}]}
    children:
      - use: boards/ice
        with: {size: 600, cell: 100}
        MazeManager: {xSize: 5, ySize: 2, playerStartPos: [0, 0], winPos: [[0, 1]], winMove: Down}
        children:
          - name: exit
          - name: penguin
          - name: things
            children:
              - {use: boards/ice-hole, name: hole, with: {cell: [2, 0]}}
              - {use: boards/ice-hole, with: {cell: [2, 1]}}
              - {use: boards/ice-thing, name: box, with: {cell: [1, 0], type: Box}})");
  const auto swipe = [&](float x, float y) {
    player.Drag(Vec2(0), Canvas(x, y));
    player.Wait(0.6f);
  };
  player.Tap(Canvas(50, 50));
  player.Wait(0.3f);
  EXPECT_THAT(player.At("penguin"), IsAt({0, 0})) << "a tap is no swipe";

  swipe(100, 0);
  EXPECT_THAT(player.At("penguin"), IsAt(Canvas(100, 0)));
  EXPECT_FALSE(player.Find("box").shown());
  EXPECT_TRUE(player.Find("hole/filled").shown());

  swipe(100, 0);
  EXPECT_THAT(player.At("penguin"), IsAt(Canvas(400, 0))) << "over the filled hole, as over ice";
  // From (4, 0) this goes up to (4, 1). The next swipe runs left along row 1, where the hole at
  // (2, 1) lies in the way.
  swipe(0, 100);
  swipe(-100, 0);
  EXPECT_FALSE(player.Find("penguin").active()) << "the other hole is still open";
  player.Wait(0.6f);
  EXPECT_TRUE(player.Find("penguin").active());
  EXPECT_THAT(player.At("penguin"), IsAt({0, 0}));
  EXPECT_TRUE(player.Find("box").shown());
  EXPECT_THAT(player.At("box"), IsAt(Canvas(100, 0)));
  EXPECT_FALSE(player.Find("hole/filled").shown());
}

// Cells count to the right and upwards, and a log covers two. The log marked lies on (0, 3) and
// (1, 3) and slides sideways, while upright lies on (4, 0) and (4, 1) and slides up and down. Once
// upright covers (4, 3), marked can get no further than (2, 3).
constexpr const char* kPond = R"(
  LevelController: {levelSteps: [{levelItems: [marked]}]}
  children:
    - use: boards/pond
      children:
        - name: blocks
          children:
            - {use: boards/log, name: marked, with: {cell: [0, 3]}, UnblockItemController: {isRight: true}}
            - {use: boards/log, name: upright, angle: 90, with: {cell: [4, 0], way: Y}})";

TEST_F(GridBoardsTest, AnOrdinaryBlockOnTheExitCellBlocksTheWayButStillMoves) {
  Player& player = PlayScene(kPond);
  const auto slide = [&](const char* name, float x, float y) {
    player.Drag(player.At(name), player.At(name) + Canvas(x, y));
  };
  slide("upright", 30, 310);
  slide("marked", 400, 0);
  EXPECT_EQ(player.Find<UnblockItemController>("marked").curPos, Vec2i(2, 3));
  slide("upright", 0, 100);
  slide("marked", 200, 0);
  player.Wait(0.6f);
  EXPECT_TRUE(player.won());
}

TEST_F(GridBoardsTest, ABlockPushedAgainstAnotherLeansOnItAndBumpsIt) {
  Player& player = PlayScene(kPond);
  player.Drag(player.At("upright"), player.At("upright") + Canvas(30, 310));
  player.Drag(player.At("marked"), player.At("marked") + Canvas(200, 0));
  ASSERT_EQ(player.Find<UnblockItemController>("marked").curPos, Vec2i(2, 3));
  const Vec2 stop = player.At("marked"), blocker = player.At("upright");

  player.Press(stop);
  float furthest = 0, bumped = 0;
  for (int frame = 0; frame < 30; ++frame) {
    player.Move(stop + Canvas(8.f * frame, 0));
    furthest = std::max(furthest, player.At("marked").x - stop.x);
    bumped = std::max(bumped, distance(player.At("upright"), blocker));
    // By now the finger is 80 past the stop. The sound is looked for during the push, as it may be
    // over by the end.
    if (frame == 10) {
      EXPECT_THAT(SoundsPlaying(), testing::Contains("bump"));
    }
  }
  EXPECT_GT(furthest, Canvas(20, 0).x) << "it leans plainly into the block in its way";
  EXPECT_LT(furthest, Canvas(30, 0).x) << "but never into its cell";
  EXPECT_GT(bumped, Canvas(12, 0).x) << "which is knocked";
  player.Move(stop + Canvas(0, 150));
  EXPECT_GT(std::abs(player.At("marked").y - stop.y), Canvas(10, 0).x) << "sideways it gives a little too";
  player.Release();
  player.Wait(0.5f);
  EXPECT_THAT(player.At("marked"), IsAt(stop));
  EXPECT_THAT(player.At("upright"), IsAt(blocker));
  EXPECT_EQ(player.Find<UnblockItemController>("marked").curPos, Vec2i(2, 3));
}

TEST_F(GridBoardsTest, TouchesComeBackForTheStepAfterTheExit) {
  Player& player = PlayScene(kPond);
  // The scene has a single step, so the exit of marked would win the level. An empty second step
  // keeps the level going, so that upright can be tried afterwards.
  player.First<LevelController>().levelSteps.emplace_back();
  player.Drag(player.At("marked"), player.At("marked") + Canvas(400, 0));
  player.Wait(0.6f);
  ASSERT_TRUE(player.Find<UnblockItemController>("marked").isCheck);
  player.Drag(player.At("upright"), player.At("upright") + Canvas(0, 100));
  EXPECT_EQ(player.Find<UnblockItemController>("upright").curPos, Vec2i(4, 1));
}

TEST_F(GridBoardsTest, TwoFingersCannotSlideTwoBlocksIntoOneCell) {
  Player& player = PlayScene(kPond);
  player.Press(player.At("marked"), 0);
  player.Press(player.At("upright"), 1);
  // If both slides held, marked would cover (3, 3) and (4, 3), and upright (4, 2) and (4, 3). The
  // later press has the board to itself, so marked stays at (0, 3).
  player.Glide(player.fingerPosition(0) + Canvas(300, 0), 900, 0);
  player.Glide(player.fingerPosition(1) + Canvas(0, 200), 900, 1);
  player.Release(0);
  player.Release(1);
  EXPECT_EQ(player.Find<UnblockItemController>("upright").curPos, Vec2i(4, 2));
  EXPECT_EQ(player.Find<UnblockItemController>("marked").curPos, Vec2i(0, 3));
}

TEST_F(GridBoardsTest, OverlappingBlocksAreRefused) {
  std::string overlapping = kPond;
  // From (1, 2) upright would also cover (1, 3), where marked already lies.
  overlapping.replace(overlapping.find("[4, 0]"), 6, "[1, 2]");
  EXPECT_THAT(FaultsIn(overlapping), HasSubstr("without overlapping"));
}

TEST_F(GridBoardsTest, OnlyASideNeighbourOfTheHoleMoves) {
  Player& player = PlayLevel("portrait");
  const Vec2 hole = player.At("frame") + Canvas(-180, -180), diagonal = player.At("frame");
  const Vec2 side = player.At("frame") + Canvas(-180, 0);
  player.Tap(diagonal);
  EXPECT_TRUE(stage().scene().physics().AtPoint(hole, LayerMask::All()).empty());
  player.Tap(side);
  EXPECT_FALSE(stage().scene().physics().AtPoint(hole, LayerMask::All()).empty());
}

TEST_F(GridBoardsTest, TheBagTakesAShapeOnlyOnFreeCells) {
  Player& player = PlayLevel("suitcase");
  const auto& socks = player.Find<SortItemInBagItemController>("socks");
  const auto dropAt = [&](float x, float y) {
    player.Drag(player.At("socks"), player.At("suitcase") + Canvas(x, y));
    player.Wait(0.4f);
    return socks.isCheck;
  };
  const Vec2 home = player.At("socks");
  EXPECT_FALSE(dropAt(100, 0)) << "on the cat";
  EXPECT_FALSE(dropAt(-200, 100)) << "over the edge";
  EXPECT_THAT(player.At("socks"), IsAt(home));
  // Let go 20 to the right of a fitting place and 15 above it, the socks are drawn onto it. The
  // drop after that is 100 further right and overlaps cells they fill now, so picking them up has
  // to free those first.
  EXPECT_TRUE(dropAt(20, 115));
  EXPECT_THAT(player.At("socks"), IsAt(player.At("suitcase") + Canvas(0, 100)));
  EXPECT_TRUE(dropAt(100, 100)) << "its own cells are free again";
}

TEST_F(GridBoardsTest, AGroupEndsAtCornersAndTheRestFalls) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [wall]}]}
    children:
      - use: boards/colours
        TouchDestroyItemManager: {levelSize: [3, 2], level: [Red, Red, Blue, Blue, Yellow, Red]})");
  // The first three colours are the bottom row. The tap takes the reds at (0, 0) and (1, 0), while
  // the red at (2, 1) touches them only at a corner and stays. Blue and yellow then fall into the
  // gaps, which leaves four tiles.
  player.Tap(Vec2(0));
  player.Tap(Canvas(208, 0));  // too soon
  player.Wait(0.4f);
  const auto& tiles = player.First<TouchDestroyItemManager>().tiles();
  EXPECT_EQ(player.All<TouchDestroyItemController>().size(), 4);
  EXPECT_EQ((tiles[{0, 0}]->itemType), ColorTileType::Blue);
  EXPECT_THAT(Player::At(tiles[{1, 0}]->object()), IsAt(Canvas(104, 0)));
}

TEST_F(GridBoardsTest, TheClearedJamWallShowsTheAppleThatOnlyItsOwnJarTakes) {
  Player& player = PlayLevel("jam-wall");
  const auto& board = player.First<TouchDestroyItemManager>();
  // The tiles are listed afresh in each round, since those already taken are gone. The wait lets
  // the rest finish falling, or the next tap would do nothing.
  while (!board.isCheck) {
    player.Tap(player.All<TouchDestroyItemController>().front()->object());
    player.Wait(0.45f);
  }
  player.WaitUntil([&] { return player.Find("apple").shown(); }, "the pig caught with the apple", 3);
  player.Wait(0.5f);
  EXPECT_FALSE(player.won()) << "every fruit of the wall is not every fruit";

  const Vec2 held = player.At("apple");
  player.Drag(held, player.At("redJar"));
  player.Wait(1);
  EXPECT_THAT(player.At("apple"), IsAt(held)) << "not a strawberry jar's";
  EXPECT_FALSE(player.won());
  player.Drag("apple", "mouth");
  player.WaitUntil([&] { return player.won(); }, "the win", 5);
}

}  // namespace
}  // namespace fb
