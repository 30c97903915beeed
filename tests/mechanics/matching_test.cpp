/*
 * Tests the matching puzzles at two levels. The path search and the mahjong deal are called
 * directly on many seeded random boards and compared with simple independent checks. The managers
 * and their tiles, cards, frogs and trays are played through a simulated player, in shipped levels
 * or small YAML scenes. Those tests depend on time: a tap starts an animation or a tune, and the
 * waits between taps choose which phase of it is observed.
 */
#include <set>

#include "mechanics/matching/item_holder_controlller.h"
#include "mechanics/matching/mahjong_item_manager.h"
#include "mechanics/matching/memory_item_controller.h"
#include "mechanics/matching/memory_light_item_manager.h"
#include "mechanics/matching/tile_connect_item_manager.h"
#include "runtime/input_controller.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class MatchingTest : public GameTest {};

/// Walks every straight run there is, turning up to `turns` times.
bool Reaches(const connect::Occupied& board, Vec2i from, Vec2i to, int turns) {
  // The depth is bounded by `turns`, as each recursive call spends one. A call may also carry on
  // in the same direction, which wastes a turn but finds no false path.
  for (Vec2i step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
    for (Vec2i cell = from + step; board.Contains(cell); cell += step) {
      // The goal is tested before the occupied check because the goal cell is itself occupied; the
      // other way round, no path would be found.
      if (cell == to) return true;
      if (board[cell]) break;
      if (turns > 0 && Reaches(board, cell, to, turns - 1)) return true;
    }
  }
  return false;
}

TEST(ConnectRules, AgreeWithBruteForceAndTurnAsLittleAsCanBe) {
  // The fixed seed makes a failing round come out the same on the next run.
  Random random(7);
  std::set<size_t> lengthsSeen;
  for (int round = 0; round < 3000; ++round) {
    connect::Occupied board({8, 7});
    const auto inner = [&] { return Vec2i(random.Int(1, 7), random.Int(1, 6)); };
    for (int i = random.Int(0, 50); i > 0; --i) board[inner()] = true;
    const Vec2i a = inner(), b = inner();
    // A path needs two different cells, so a round that drew one cell twice is skipped.
    if (a == b) continue;
    board[a] = board[b] = true;

    size_t points = 0;
    // Counting down lets the last success, the one with the fewest turns, overwrite the others. A
    // path has its two ends plus a point per corner: if one turn is enough but none is not, points
    // goes 4, 3 and stays 3. With no path it stays 0.
    for (int turns = 2; turns >= 0; --turns) points = Reaches(board, a, b, turns) ? turns + 2 : points;
    ASSERT_EQ(connect::FindPath(board, a, b).size(), points) << "round " << round;
    lengthsSeen.insert(points);
  }
  // Proves that the random boards covered each case: no path, and paths with none, one and two
  // turns. Without it, boards too empty or too full could pass while testing little.
  EXPECT_THAT(lengthsSeen, ElementsAre(0, 2, 3, 4));
}

TEST(MahjongRules, EveryDealCanBeClearedInItsOwnOrder) {
  // Builds a pyramid of 25 + 16 + 9 + 4 = 54 tiles, with each layer shifted half a tile from the
  // one below. Indices run layer by layer, so tile 25 is the first of the second layer.
  mahjong::Layout layout;
  for (int layer = 0; layer < 4; ++layer) {
    for (int i = 0; i < (5 - layer) * (5 - layer); ++i) {
      layout.push_back({layer, Vec2(i % (5 - layer), i / (5 - layer)) + layer / 2.f});
    }
  }
  // Tile 0 lies at (0, 0). Tile 25 at (0.5, 0.5) overlaps it, while tile 41, the first of the
  // third layer, lies at (1, 1) and does not.
  EXPECT_THAT(mahjong::GetAboveTile(layout, 0), ElementsAre(25))
      << "half a tile off covers, a whole one does not";
  for (int seed = 0; seed < 200; ++seed) {
    Random random(seed);
    const std::optional<mahjong::Pairs> pairs = mahjong::Deal(layout, random);
    ASSERT_TRUE(pairs);
    std::set<int> taken;
    // Replays the deal in its own order: whatever lies above a tile must have gone with an earlier
    // pair.
    for (const auto& [a, b] : *pairs) {
      for (int tile : {a, b}) {
        for (int above : mahjong::GetAboveTile(layout, tile))
          ASSERT_TRUE(taken.contains(above)) << "seed " << seed;
      }
      // Both tiles are added only after both were checked, so a pair in which one covers the other
      // fails.
      taken.insert({a, b});
    }
    // A set counts a repeated tile once, so this fails both for a tile left out and for one dealt
    // twice.
    ASSERT_EQ(taken.size(), layout.size());
  }
}

TEST_F(MatchingTest, LayoutsThatCannotBeDealtAreRefused) {
  const auto faults = [](const std::string& layers) {
    return FaultsIn(
        "{use: boards/mahjong, MahjongItemManager: {itemSprites: [key], itemSelectSprites: [key], mapData: " +
        layers + "}}");
  };
  EXPECT_THAT(faults("[{layers: [[0, 0], [1, 0], [2, 0]]}]"), HasSubstr("even number"));
  // The only two tiles share one spot on two layers. A pair is taken together, and the lower one
  // is not free until the upper has gone.
  EXPECT_THAT(faults("[{layers: [[0, 0]]}, {layers: [[0, 0]]}]"), HasSubstr("cannot be dealt"));
  EXPECT_EQ(faults("[{layers: [[0, 0], [1, 0]]}]"), "");
}

TEST_F(MatchingTest, MahjongIgnoresCoveredTilesAndMovesTheSelection) {
  using enum MahjongItemManager::MahjongItemState;
  Player& player = PlayLevel("buried-panda");
  const std::vector<MahjongItemController*> tiles = player.All<MahjongItemController>();
  const auto first = [&](auto test) { return *std::ranges::find_if(tiles, test); };
  MahjongItemController& corner = *first([](auto* tile) { return tile->State() == Clickable; });
  // A covered tile, and a place beside the tile over it where a finger reaches it.
  const auto reach = [](const MahjongItemController* tile) {
    for (const Vec2 beside : {Canvas(-40, 0), Canvas(0, -50), Canvas(0, 50)}) {
      const Vec2 at = Player::At(tile->object()) + beside;
      if (InputController::Ins->ItemAt(at) == tile) return std::optional(at);
    }
    // The type is written out so that both returns deduce the same one, which a bare std::nullopt
    // would not allow.
    return std::optional<Vec2>();
  };
  MahjongItemController& covered = *first([&](auto* tile) { return tile->State() == Lock && reach(tile); });
  // Of another kind than the corner, so that tapping it moves the selection instead of making a
  // match.
  MahjongItemController& other =
      *first([&](auto* tile) { return tile->State() == Clickable && tile->TileType() != corner.TileType(); });

  player.Tap(corner.object());
  player.Tap(*reach(&covered));
  EXPECT_EQ(covered.State(), Lock);
  EXPECT_EQ(corner.State(), Selected);
  player.Tap(other.object());
  EXPECT_EQ(corner.State(), Clickable);
  EXPECT_EQ(other.State(), Selected);
}

TEST_F(MatchingTest, TwinsWithoutAPathStayOnTheBoard) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [pairs]}]}
    children:
      - use: boards/connect
        TileConnectItemManager: {levelSize: [2, 2], boardOriginPos: [-165, -165], boardPosOffset: [110, 110],
                                 level: [Cat, Dog, Dog, Cat]})");
  // Cells start at -165 and step by 110, so -55 and 55 are the first and last tiles, both Cat. The
  // Dogs fill the other two corners between them, and the way round the outside takes three turns,
  // one more than a path may have.
  player.Tap(Canvas(-55, -55));
  player.Tap(Canvas(55, 55));
  player.Wait(1);
  EXPECT_EQ(player.All<TileConnectItemController>().size(), 4);
}

TEST_F(MatchingTest, CardsThatDifferTurnBack) {
  Player& player = PlayLevel("card-trick");
  player.Tap("carrotA");
  player.Tap("doveA");
  const Object& face = player.Find("doveA/face");
  // The checks fall about 0.6, 1.0 and 1.5 s after the second tap: still face up, partway through
  // the flip, and fully turned back.
  player.Wait(0.6f);
  EXPECT_TRUE(player.Find<MemoryItemController>("carrotA").faceUp())
      << "the pair stays up long enough to see";
  EXPECT_EQ(face.scale().x, 1);
  player.Wait(0.4f);
  EXPECT_GT(face.scale().x, 0) << "it turns back with a flip that can be seen";
  EXPECT_LT(face.scale().x, 1);
  player.Wait(0.5f);
  for (const char* name : {"carrotA", "doveA"}) {
    EXPECT_FALSE(player.Find<MemoryItemController>(name).isCheck);
    EXPECT_EQ(player.Find(std::string(name) + "/face").scale().x, 0);
    EXPECT_EQ(player.Find(std::string(name) + "/back").scale().x, 1);
  }
}

TEST_F(MatchingTest, ALightTappedTwiceStartsTheSongAgain) {
  Player& player = PlayLevel("frog-choir");
  player.Drag(player.At("fly"), player.At("snack"));  // the frogs sleep until the fly wakes them
  player.WaitUntil([&] { return player.Find("singing").active(); }, "the first note");
  const auto& choir = player.First<MemoryLightItemManager>();
  // This frog sang the first note, so one tap on it is the right answer, and a second tap in a row
  // is the wrong one that restarts the tune.
  const Object& first = *player.Find("singing").parent();
  player.Tap(first);
  EXPECT_FALSE(player.Find("appalled").active()) << "taps do not count while it plays";

  // Taps made while the tune shows are not taken as answers, so the answering has to wait for its
  // end.
  player.WaitUntil([&] { return !choir.showing(); }, "the tune to end");
  player.Tap(first);
  EXPECT_FALSE(choir.showing());
  player.Tap(first);
  EXPECT_TRUE(player.Find("appalled").active());
  EXPECT_TRUE(choir.showing());
}

/// How far it is turned from upright, either way, in degrees.
float Tilt(const Object& object) { return std::min(object.localAngle(), 360 - object.localAngle()); }

TEST_F(MatchingTest, TheSleepingChoirTheMoonAndTapsDuringATuneAllAnswer) {
  Player& player = PlayLevel("frog-choir");
  const Object& moon = player.Find("moon");
  player.Tap(moon);
  player.Wait(0.3f);
  EXPECT_GE(Tilt(moon), 12.f) << "the moon rocks, plainly";

  // The fly buzzes up at a tap, and settles where it was; nobody wakes.
  const Vec2 home = player.At("fly");
  player.Wait(1);
  // The buzz moves this child while the fly itself is the item, so below both must be back: the
  // fly at home and the child at offset zero.
  const Object& buzzing = player.Find("fly/buzzing");
  player.Tap("fly");
  float buzz = 0;
  for (int frame = 0; frame < Time::kFrameRate * 7 / 20; ++frame) {
    player.Step();
    // Samples only from 0.25 s to 0.35 s after the tap. The maximum is kept because a single frame
    // could catch the swing near its middle.
    if (frame >= Time::kFrameRate / 4) buzz = std::max(buzz, length(buzzing.anchoredPosition()));
  }
  EXPECT_GE(buzz, 15.f) << "still buzzing a quarter of a second on";
  player.Wait(1);
  EXPECT_THAT(player.At("fly"), IsAt(home));
  EXPECT_THAT(buzzing.anchoredPosition(), IsAt(Vec2(0)));
  EXPECT_TRUE(player.Find("sleepers").active());
  EXPECT_FALSE(player.Find("song1").active());

  const Object& sleeper = player.Find("sleepers/snooze#2");
  player.Tap(sleeper);
  player.Step(3);
  EXPECT_GT(Tilt(sleeper), 5.f) << "a sleeping frog stirs";
  EXPECT_TRUE(player.Find("sleepers/yawning#2").active()) << "and yawns";

  player.Drag(player.At("fly"), player.At("snack"));
  player.WaitUntil([&] { return player.Find("singing").active(); }, "the first note");
  const Object& singer = *player.Find("singing").parent();
  player.Tap(singer);
  player.Step(3);
  EXPECT_FALSE(player.Find("appalled").active()) << "a tap during the tune is no wrong note";
  EXPECT_GT(Tilt(singer), 2.f) << "but the frog still answers it";
}

TEST_F(MatchingTest, TheChoirWakesVisiblyBeforeItsFirstNote) {
  Player& player = PlayLevel("frog-choir");
  player.Drag(player.At("fly"), player.At("snack"));
  // Either sign will do: the fly has been hidden or has been marked as done.
  player.WaitUntil(
      [&] { return !player.Find("fly").active() || player.Find<BaseItemController>("fly").isCheck; },
      "the fly to be eaten");
  player.Wait(0.3f);
  EXPECT_GE(Tilt(player.Find("sleepers/snooze#2")), 12.f) << "the frogs stir awake at the fly";
  // With the 0.3 s above, the choir stays silent for about 1.3 s after the fly is eaten. The wait
  // that follows is needed too, since a choir that never sang would pass this loop.
  for (int frame = 0; frame < Time::kFrameRate; ++frame) {
    player.Step();
    ASSERT_FALSE(player.Find("singing").active()) << "a note " << frame << " frames after the stir";
  }
  player.WaitUntil([&] { return player.Find("singing").active(); }, "the first note");
}

/// A tile of the kind `kind`, which a tap sends to the tray named "tray".
constexpr const char* kTrayTile = R"(
    templates:
      tile:
        params: {kind: 0}
        size: 100
        layer: Item
        BoxCollider: {}
        CollectItemController: {itemId: $kind, itemHolder: tray}
)";

TEST_F(MatchingTest, TheTrayKeepsEqualsTogetherAndRefusesWhenFull) {
  Player& player = PlayScene(std::string(kTrayTile) + R"(
    LevelController: {levelSteps: [{levelItems: [a*]}]}
    children:
      - name: tray
        Text: {}
        ItemHolderControlller: {holdPos: [., ., .], collectToTarget: [., .], collectText: [., .], numNeed: [3, 3]}
      - {use: tile, name: a1, at: [-200, -300]}
      - {use: tile, name: b, at: [-70, -300], with: {kind: 1}}
      - {use: tile, name: a2, at: [70, -300]}
      - {use: tile, name: a3, at: [200, -300]})");
  // The tray has three places. a2 goes in beside a1 and pushes b along, giving a1, a2, b; a3 would
  // complete three of a kind but finds no place and stays where it lies.
  for (const char* name : {"a1", "b", "a2", "a3"}) player.Tap(name);
  player.Wait(1);
  std::vector<std::string> held;
  for (const auto& tile : player.First<ItemHolderControlller>().held()) held.push_back(tile->object().name);
  EXPECT_THAT(held, ElementsAre("a1", "a2", "b"));
  EXPECT_THAT(player.At("a3"), IsAt(Canvas(200, -300)));
}

TEST_F(MatchingTest, AThreeInARowPassesToItsCounterAndTheRestSlidesUp) {
  Player& player = PlayScene(std::string(kTrayTile) + R"(
    LevelController: {levelSteps: [{levelItems: [a*, b]}]}
    children:
      - {name: countA, at: [-200, 400], Text: {}}
      - {name: countB, at: [200, 400], Text: {}}
      - name: tray
        at: [0, 200]
        ItemHolderControlller: {holdPos: [slot*], collectToTarget: [countA, countB], collectText: [countA, countB],
                                numNeed: [4, 3], collectSFX: collect}
        children:
          - {name: slot, at: [-150, 0], repeat: {count: [4, 1], step: [100, 0]}}
      - {use: tile, name: a1, at: [-200, -300]}
      - {use: tile, name: b, at: [-70, -300], with: {kind: 1}}
      - {use: tile, name: a2, at: [70, -300]}
      - {use: tile, name: a3, at: [200, -300]})");
  const auto& tray = player.First<ItemHolderControlller>();
  // The counter shows what is still needed. Needing 4 rather than 3 leaves x1 after one set of
  // three, so the subtraction can be seen.
  EXPECT_EQ(player.Find<Text>("countA").text, "x4");
  for (const char* name : {"a1", "b", "a2"}) player.Tap(name);
  player.Wait(0.5f);
  // a2 was tapped last but belongs beside a1, so b, tapped second, has moved on to the third of
  // the four places.
  EXPECT_THAT(player.At("b"), IsAt(player.At("slot#3")));

  player.Tap("a3");
  player.Wait(0.4f);
  // The check falls while the three are still on their way; 0.6 s later they have reached the
  // counter, and only after another 0.4 s has the tray settled with b in the first place.
  EXPECT_TRUE(tray.busy());
  EXPECT_THAT(SoundsPlaying(), Contains("collect"));
  player.Wait(0.6f);
  for (const char* name : {"a1", "a2", "a3"}) {
    EXPECT_TRUE(player.Find<BaseItemController>(name).isCheck) << name;
    EXPECT_THAT(player.At(name), IsAt(player.At("countA"))) << name;
  }
  EXPECT_EQ(player.Find<Text>("countA").text, "x1");
  EXPECT_EQ(player.Find<Text>("countB").text, "x3");
  player.Wait(0.4f);
  EXPECT_FALSE(tray.busy());
  ASSERT_EQ(tray.held().size(), 1u);
  EXPECT_THAT(player.At("b"), IsAt(player.At("slot#1"))) << "the gap closes";
  EXPECT_FALSE(player.Find<BaseItemController>("b").isCheck);
}

}  // namespace
}  // namespace fb
