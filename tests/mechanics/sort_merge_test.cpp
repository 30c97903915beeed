/*
 * Checks two puzzles: tubes whose coloured layers are poured into each other, and a jar in which
 * equal pieces merge into the next kind. The tube tests tap tubes, wait for the pours, and compare
 * tile lists, places and isCheck. The jar tests put pieces at chosen spots, let physics run, and
 * compare the kinds that are left. A geometry test between them checks the height of the liquid's
 * surface in a tilted vessel.
 */
#include <set>

#include <fmt/format.h>

#include "mechanics/sort_merge/color_sort_liquid.h"
#include "mechanics/sort_merge/drop_merge_item_manager.h"
#include "runtime/game_manager.h"
#include "support/test_game.h"

namespace fb {
namespace {

using enum ColorType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class WaterSortTest : public GameTest {
 protected:
  // Tiles are listed from the bottom up, and a tube holds four. The top run of tube1 is two Reds:
  // tube2 has room for both, tube3 has room for only one, and tube4 ends in Orange. One rack thus
  // offers a legal pour and two kinds of refusal.
  Player& PlayTubes() {
    return PlayScene(R"(
      LevelController: {levelSteps: [{levelItems: [rack/*]}]}
      children:
        - use: props/tube-rack
          children:
            - {use: props/tube, at: [-315, 96], with: {id: 1, tiles: [Yellow, Red, Red]}}
            - {use: props/tube, at: [-149, 96], with: {id: 2, tiles: [Red, Red]}}
            - {use: props/tube, at: [17, 96], with: {id: 3, tiles: [Yellow, Orange, Red]}}
            - {use: props/tube, at: [183, 96], with: {id: 4, tiles: [Orange]}})");
  }
};

TEST_F(WaterSortTest, ARefusedPourLowersTheTubeAndSelectsNothing) {
  Player& player = PlayTubes();
  const Vec2 home = player.At("tube1");
  for (const char* target : {"tube1", "tube3", "tube4"}) {  // itself, too little room, another colour
    player.Tap("tube1");
    player.Wait(0.3f);
    EXPECT_THAT(player.At("tube1"), IsAt(home + Canvas(0, 100)));
    player.Tap(target);
    player.Wait(0.3f);
    EXPECT_THAT(player.At("tube1"), IsAt(home)) << target;
    EXPECT_EQ(player.Find<ColorSortItemController>("tube1").tiles().size(), 3);
  }
  // Each tap turns the selection round, so an odd number must leave the tube raised. It has to
  // stand exactly 100 above home, which fails if a tap starts its lift from wherever the tube
  // happens to be.
  for (int i = 0; i < 21; ++i) player.Tap("tube1");
  player.Wait(0.3f);
  EXPECT_THAT(player.At("tube1"), IsAt(home + Canvas(0, 100))) << "quick taps do not add up";
}

TEST_F(WaterSortTest, APourMovesTheWholeRunAndATapDuringItIsTakenAfterIt) {
  Player& player = PlayTubes();
  const auto& source = player.Find<ColorSortItemController>("tube1");
  const auto& target = player.Find<ColorSortItemController>("tube2");
  const Vec2 home = player.At("tube1"), bystander = player.At("tube4");
  player.Tap("tube1");
  player.Tap("tube2");
  // Tapped while the pour from tube1 to tube2 is under way. The tap must be kept and acted on
  // afterwards, neither lost nor taken as a new target.
  player.Tap("tube4");
  player.Wait(0.8f);
  // The pour is caught halfway: a lean of 76 degrees to the negative side reads as about 284, and
  // the top portion has begun to shrink.
  EXPECT_NEAR(source.object().angle(), 360 - 76, 3);
  EXPECT_LT(source.portions().back().amount, 1);
  EXPECT_THAT(SoundsPlaying(), Contains("pour-loop"));

  player.Wait(1.2f);
  EXPECT_THAT(source.tiles(), ElementsAre(Yellow));
  EXPECT_THAT(target.tiles(), ElementsAre(Red, Red, Red, Red));
  EXPECT_FALSE(source.isCheck) << "one colour, but not full";
  EXPECT_TRUE(target.isCheck);
  EXPECT_THAT(player.At("tube1"), IsAt(home));
  EXPECT_THAT(player.At("tube4"), IsAt(bystander + Canvas(0, 100))) << "picked up after the pour";
  EXPECT_THAT(SoundsPlaying(), Not(Contains("pour-loop")));
}

TEST_F(WaterSortTest, FourQuickPoursAllHappen) {
  // Tapped where each tube stands, a fifth of a second apart, as a player does: each pour waits for the one
  // before, and a tube on its way to pour, passing in front of the others, takes no tap meant for them.
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [rack/*]}]}
    children:
      - use: props/tube-rack
        children:
          - {use: props/tube, at: [-315, 96], with: {id: 1, tiles: [Yellow, Orange, Red, Yellow]}}
          - {use: props/tube, at: [-149, 96], with: {id: 2, tiles: [Orange, Red, Orange, Yellow]}}
          - {use: props/tube, at: [17, 96], with: {id: 3, tiles: [Red, Orange, Red, Yellow]}}
          - {use: props/tube, at: [183, 96], with: {id: 4, tiles: []}})");
  std::vector<Vec2> homes;
  // The places are noted before the first tap, because a tube leaves its place to pour and a tap
  // aimed at its current position would follow it.
  for (const char* tube : {"tube1", "tube2", "tube3", "tube4"}) homes.push_back(player.At(tube));
  // Read in pairs of source and target: 1 to 4, 2 to 4 and 3 to 4 gather three Yellows in the
  // empty tube. Then tube1, now Yellow, Orange, Red, pours its Red onto the Red that tube 3 has on
  // top.
  for (const int tube : {1, 4, 2, 4, 3, 4, 1, 3}) {
    player.Tap(homes[tube - 1]);
    player.Wait(0.2f);
  }
  player.Wait(10);
  const auto tiles = [&](const char* tube) { return player.Find<ColorSortItemController>(tube).tiles(); };
  EXPECT_THAT(tiles("tube1"), ElementsAre(Yellow, Orange));
  EXPECT_THAT(tiles("tube2"), ElementsAre(Orange, Red, Orange));
  EXPECT_THAT(tiles("tube3"), ElementsAre(Red, Orange, Red, Red));
  EXPECT_THAT(tiles("tube4"), ElementsAre(Yellow, Yellow, Yellow));
  for (int i = 0; i < 4; ++i) EXPECT_THAT(player.At(fmt::format("tube{}", i + 1)), IsAt(homes[i])) << i;
}

TEST_F(WaterSortTest, ATubeThatNoPourTouchesIsJudgedToo) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [rack/*]}]}
    children:
      - use: props/tube-rack
        children:
          - {use: props/tube, at: [-315, 96], with: {id: 1, tiles: [Orange, Orange, Orange]}}
          - {use: props/tube, at: [-149, 96], with: {id: 2, tiles: [Orange]}}
          - {use: props/tube, at: [17, 96], with: {id: 3, tiles: [Red, Red, Red, Red]}}
          - {use: props/tube, at: [183, 96], with: {id: 4, tiles: []}})");
  // One Orange onto three fills tube1 and empties tube2. Tubes 3 and 4 take no part, so the level
  // can be won only if they are judged without a pour.
  player.Tap("tube2");
  player.Tap("tube1");
  player.Wait(4);
  EXPECT_TRUE(player.won()) << "the full tube and the spare empty one were sorted from the start";
}

TEST_F(WaterSortTest, LeavingInMidPourAbandonsIt) {
  Player& player = PlayTubes();
  player.Tap("tube1");
  player.Tap("tube2");
  player.Wait(0.8f);
  GameManager::Ins->OnReplay();
  player.Wait(0.5f);
  EXPECT_THAT(SoundsPlaying(), Not(Contains("pour-loop")));

  // tube3 gives its one Red to the two that tube2 starts with, which makes three. Had the
  // abandoned pour gone on, its Reds would show up in this count too.
  player.Tap("tube3");
  player.Tap("tube2");
  player.Wait(2);
  EXPECT_THAT(player.Find<ColorSortItemController>("tube2").tiles(), ElementsAre(Red, Red, Red));
}

TEST(ColorSortLiquidTest, TheSurfaceKeepsTheAmountInATiltedVessel) {
  // A square standing on its corner, 200 high, with an area of 20000. Below the middle the area up
  // to height h is h * h, so 2500 gives 50. Above it, the empty top is (200 - h) squared: 20000 -
  // 17500 = 2500, so h is 150.
  const Polygon onItsCorner = {{0, 0}, {100, 100}, {0, 200}, {-100, 100}};
  EXPECT_NEAR(FillHeight(onItsCorner, 2500), 50, 0.1f);
  EXPECT_NEAR(FillHeight(onItsCorner, 17500), 150, 0.1f);
}

class MergeDropTest : public GameTest {
 protected:
  /// Lets go of a piece of that kind, at a place in canvas units from the middle of the jar's floor.
  static void Put(Player& player, int kind, Vec2 at) {
    DropMergeItemController& piece = player.First<DropMergeItemManager>().GetItem(kind);
    // The place is set before DropItem, so that the piece starts its fall from where the test
    // wants it.
    piece.object().SetLocalPosition(at);
    piece.DropItem();
  }

  static std::multiset<int> KindsInJar(Player& player) {
    std::multiset<int> kinds;
    for (const DropMergeItemController* piece : player.All<DropMergeItemController>()) {
      // Pieces are reused, so inactive ones are skipped. The multiset keeps duplicates and sorts
      // them, which is why the tests list the expected kinds in rising order.
      if (piece->IsActive()) kinds.insert(piece->ItemId());
    }
    return kinds;
  }
};

TEST_F(MergeDropTest, ADraggedPieceStaysInsideAndComesToRestOnTheFloor) {
  Player& player = PlayLevel("melon-jar");
  const auto& game = player.First<DropMergeItemManager>();
  // Taken before the drop, as held() moves on to the next piece later; this reference stays with
  // the one that fell.
  const Object& piece = game.held()->object();
  player.Drag({0, 0}, Canvas(350, 0));
  player.Tap(Vec2(0, 0));
  EXPECT_EQ(KindsInJar(player).size(), 1) << "the next piece has not come yet";
  player.Wait(3);
  const float radius = piece.size().x / 2;
  // The drag went past the wall, so the piece must lie in the corner: one radius in from the wall
  // at 270 and one radius above the floor at 0.
  EXPECT_THAT(piece.localPosition(), IsNear(Vec2(270 - radius, radius), 5));
  EXPECT_TRUE(game.held());
}

TEST_F(MergeDropTest, APieceThatTouchesTwoTwinsAtOnceMergesOnlyOnce) {
  Player& player = PlayLevel("melon-jar");
  // The middle piece touches both neighbours in the same moment. One pair becomes a kind 1 and the
  // third piece stays a 0; a second merge would use up a piece that is already gone.
  for (float x : {-80, 0, 80}) Put(player, 0, {x, 300});
  player.Step(2);
  EXPECT_THAT(KindsInJar(player), ElementsAre(0, 1));
}

TEST_F(MergeDropTest, AReusedPieceIgnoresTheContactsOfItsFormerLife) {
  // Steps 0 and 1 put a kind 1 to the left or right of the first one, and step 2 drops two 0s that
  // merge into another 1. That makes four 1s, of which two merge into a 2, hence 1, 1, 2. Running
  // all six orders varies which pieces are handed out again, and at what moment.
  std::array<int, 3> order = {0, 1, 2};
  do {
    Player& player = PlayLevel("melon-jar");
    Put(player, 1, {0, 100});
    for (int step : order) {
      if (step < 2) {
        Put(player, 1, {step ? 108 : -108, 100});
      } else {
        for (float x : {-40, 40}) Put(player, 0, {x, 500});
      }
    }
    player.Step(2);
    EXPECT_THAT(KindsInJar(player), ElementsAre(1, 1, 2));
  } while (std::ranges::next_permutation(order).found);
}

TEST_F(MergeDropTest, TheLastKindWinsAndNothingMergesAfterIt) {
  Player& player = PlayLevel("melon-jar");
  for (float x : {-110, 110}) Put(player, 4, {x, 120});
  player.Step(2);
  EXPECT_TRUE(player.won());
  // Two 0s dropped at these spots merge while a game is running, as the test of reused pieces
  // relies on. Here they must stay apart, since the 5 has already won.
  for (float x : {-40, 40}) Put(player, 0, {x, 500});
  player.Wait(0.5f);
  EXPECT_THAT(KindsInJar(player), ElementsAre(0, 0, 5));
}

TEST_F(MergeDropTest, TheGoalCannotBeAmongTheDrops) {
  EXPECT_THAT(FaultsIn("{use: props/fruit-jar, with: {largestDrop: 5}}"),
              HasSubstr("must be a range of kinds below the last"));
}

}  // namespace
}  // namespace fb
