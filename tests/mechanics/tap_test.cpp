/*
 * Covers items that answer to taps: switches, counters, breakables, loading bars, picture forms
 * and figures that react to a poke. Most tests put one item into the small scene of PlayItem or
 * load a level by name, tap, wait, and read isCheck or what is shown. Waits are chosen to fall
 * just before or just after an effect ends, because several items ignore taps or hold back their
 * solution until then. The closing test feeds in data that could not be won and expects a fault
 * when it is loaded.
 */
#include "engine/render/text.h"
#include "mechanics/tap/capcha_item_manager.h"
#include "mechanics/tap/click_break_item_controller.h"
#include "runtime/count_down_controller.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class TapTest : public GameTest {
 protected:
  static bool Solved(const Player& player, const std::string& name) {
    // Looks the item up by its base class, so the same helper serves each kind of item tested
    // here.
    return player.Find<BaseItemController>(name).isCheck;
  }
  static void TapTimes(Player& player, const std::string& name, int times) {
    // No wait is added between the taps, so they land close together, possibly while an effect of
    // an earlier one is still running.
    for (int i = 0; i < times; ++i) player.Tap(name);
  }
  /// A level of one item, with these components. It cannot be won.
  Player& PlayItem(const std::string& components) {
    // The level waits for the item called never, which these tests leave alone, so solving the
    // tested item does not end the level under the test. The components are pasted into an open
    // YAML map: pass comma-separated entries without outer braces.
    return PlayScene(R"(
      LevelController: {levelSteps: [{levelItems: [never]}]}
      children:
        - {name: never, ColorItemController: {}}
        - {name: item, size: 200, layer: Item, BoxCollider: {}, )" +
                     components + "}");
  }
};

TEST_F(TapTest, AWrongChoiceLosesAtOnce) {
  Player& player = PlayLevel("whodunit");
  player.Tap(Canvas(0, -90));
  EXPECT_TRUE(player.lost());
}

TEST_F(TapTest, ASwitchGoesBothWaysUnlessItIsLocked) {
  for (const bool locked : {false, true}) {
    Player& player = PlayItem(
        "children: [{name: up}, {name: down}], "
        "ChangeStateItemController: {isCheck: true, onState: up, offState: down, lockState: " +
        std::string(locked ? "true}" : "false}"));
    EXPECT_FALSE(player.Find("down").shown());
    player.Tap("item");
    // The switch starts on. Unlocked, the tap turns it off and hides up; locked, the tap changes
    // nothing. Both expected values therefore equal locked.
    EXPECT_EQ(Solved(player, "item"), locked);
    EXPECT_EQ(player.Find("up").shown(), locked);
  }
}

TEST_F(TapTest, ADifferenceIsMarkedInBothPictures) {
  Player& player = PlayLevel("twin-tanks");
  player.Tap("bottom/lodger");
  // The tap went to the lower picture, but it is the item in the upper one that must be solved.
  // The fish, a difference nobody tapped, must keep its ring hidden.
  EXPECT_TRUE(Solved(player, "top/lodger"));
  EXPECT_TRUE(player.Find("top/lodger/ring").shown());
  EXPECT_FALSE(player.Find("top/fish/ring").shown());
}

TEST_F(TapTest, TapsDuringAClickEffectDoNotCount) {
  Player& player = PlayItem(
      "MultiClickItemController: {numTouchNeed: 2, clickEffect: .}, "
      "ScaleEffectController: {startScale: 1, scaleTime: 1}");
  // The first tap counts and starts an effect of one second; the other two fall within it and are
  // dropped. Only the tap after the wait brings the count to 2.
  TapTimes(player, "item", 3);
  EXPECT_FALSE(Solved(player, "item"));
  player.Wait(1);
  player.Tap("item");
  EXPECT_TRUE(Solved(player, "item"));
}

TEST_F(TapTest, ABodyHangsUntilItsLastTap) {
  Player& player = PlayItem("MultiTouchItemController: {numTouchNeed: 3}, Rigidbody: {}");
  TapTimes(player, "item", 2);
  // Half a second is enough for gravity to show, as the check after the third tap proves. Standing
  // still here means that the body is really held, not just slow to start.
  player.Wait(0.5f);
  EXPECT_THAT(player.At("item"), IsAt(Vec2(0)));
  player.Tap("item");
  player.Wait(0.5f);
  EXPECT_LT(player.At("item").y, -0.5f);
}

TEST_F(TapTest, AHangingBodyMarksWhereEachTapLanded) {
  Player& player = PlayItem(
      "MultiTouchItemController: {numTouchNeed: 9, touchMark: dimple}, Rigidbody: {}, "
      "children: [{name: dimple, hidden: true}]");
  // Nine taps are needed, so the body still hangs after both and the marks can be compared with
  // fixed points. The second point shows that the one dimple is moved along with each tap.
  for (const Vec2 point : {Canvas(-60, 40), Canvas(70, -50)}) {
    player.Tap(point);
    EXPECT_TRUE(player.Find("dimple").shown());
    EXPECT_THAT(player.At("dimple"), IsAt(point));
  }
}

TEST_F(TapTest, AFinishingEffectSolvesOnlyAtItsEnd) {
  Player& player = PlayItem(
      "TouchPlayEffectItemController: {numNeed: 2, effect: .}, "
      "ScaleEffectController: {startScale: 1, scaleTime: 0.5}");
  // The long wait shows that the first tap, even with its effect over, solves nothing. The second
  // tap reaches numNeed, but its effect takes 0.5 s, so the item is still unsolved at once and
  // solved after 0.6 s.
  player.Tap("item");
  player.Wait(1);
  player.Tap("item");
  EXPECT_FALSE(Solved(player, "item"));
  player.Wait(0.6f);
  EXPECT_TRUE(Solved(player, "item"));
}

TEST_F(TapTest, AFinishingEffectOfFewerStepsThanTapsStillSolves) {
  Player& player = PlayItem(
      "TouchPlayEffectItemController: {numNeed: 4, effect: puff}, "
      "children: [{name: puff, ScaleStepEffectController: {numNeed: 2}}]");
  // The effect has only two steps for four taps, so it has nothing left to play at the last tap.
  // The item must not wait for an end that no longer comes.
  TapTimes(player, "item", 4);
  player.Wait(0.1f);
  EXPECT_TRUE(Solved(player, "item"));
}

TEST_F(TapTest, ANumberCountsOnlyWhenATapLeavesItOnTheWinningPicture) {
  Player& player = PlayItem(
      "Image: {sprite: egg@200}, TouchChangeNumberController: "
      "{numberImage: ., numberSprite: [egg@200, duck@200, cat@200], startNumber: 9, winNumber: 2}");
  // A start of 9 lies beyond the three pictures, and the expected row fits a start on the last
  // one, index 2, which is also the winning one. It does not count there, as no tap led to it. The
  // taps then give 0, 1, 2 and 0, so only the third one solves.
  for (const bool solved : {false, false, false, true, false}) {
    EXPECT_EQ(Solved(player, "item"), solved);
    player.Tap("item");
  }
}

TEST_F(TapTest, ACrackGrowsInStepsAndBurstsAreReused) {
  Player& player = PlayLevel("big-egg");
  const auto& egg = player.Find<ClickBreakItemController>("egg");
  TapTimes(player, "egg", 2);
  // Gives the first two bursts time to end. The next two taps can then take them again, so four
  // taps leave two burst objects rather than four.
  player.Wait(1);
  TapTimes(player, "egg", 2);
  player.Wait(0.1f);
  EXPECT_FLOAT_EQ(egg.breakEffect->scale().x, 0.5f);
  EXPECT_EQ(egg.effects.size(), 2u);
}

TEST_F(TapTest, OnlyTapsOnATargetWearItDown) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [thawed]}]}
    children:
      - {name: pick, size: [960, 1100], layer: Item, BoxCollider: {isTrigger: true},
         ClickDestroyItemController: {layerMask: Target, effects: [crumbs], effectParent: chips}}
      - {name: thawed, hidden: true, ChangeStateItemController: {onState: warm, offState: cold},
         children: [{name: warm}, {name: cold}]}
      - name: ice
        size: 260
        layer: Target
        BoxCollider: {isTrigger: true}
        RemoveWinPosCheck: {numRemove: 3, rb: block, turnOnObject: [thawed]}
        children: [{name: block, Rigidbody: {simulated: false}}]
      - {name: chips, children: [{use: effects/crumbs}]})");
  TapTimes(player, "ice", 2);
  // The ice is 260 wide around the middle and so reaches to 130. This point is on the large tap
  // area but off the ice, and must not be the third hit that reveals thawed.
  player.Tap(Canvas(300, 200));
  EXPECT_FALSE(player.Find("thawed").shown());
  player.Tap("ice");
  EXPECT_TRUE(player.Find("thawed").shown());
}

TEST_F(TapTest, ThickIceShuddersAtEveryTapButNeverBreaks) {
  Player& player = PlayLevel("deep-freeze");
  const Object& block = player.Find("mammothIce/block");
  const Vec2 still = player.At(block);
  for (int tap = 0; tap < 3; ++tap) {
    // The taps land 60 to the left, in the middle and 60 to the right, so the shudder does not
    // depend on one spot.
    player.Tap(player.At("mammothIce") + Canvas(60.f * tap - 60, 40));
    float moved = 0;
    for (int frame = 0; frame < 15; ++frame) {
      player.Step();
      // The largest distance over 15 frames is kept, because a shaking block passes through its
      // resting place and a single reading could find it there.
      moved = std::max(moved, distance(player.At(block), still));
    }
    EXPECT_GT(moved, Canvas(5, 0).x) << "tap " << tap;
    player.Wait(0.5f);
  }
  EXPECT_FALSE(player.Find("mammoth/thawed").shown());
  EXPECT_THAT(player.At(block), IsNear(still, Canvas(1, 0).x));
}

TEST_F(TapTest, ATargetCountsOnceAndTheHitterOutstaysTheLastStrike) {
  Player& player = PlayItem(R"(
    HitItemController: {moveItem: bat, checkPos: bat, checkMask: Target, totalNumPoint: 2,
                        circleCastRadius: 0.1, waitTurnOffItemTime: 0.5},
    children: [{name: bat}, {layer: Target, Image: {sprite: bug@99}, BoxCollider: {},
                             MoveWinPosCheck: {targetImage: ., targetSprites: [bug@99, bug@99]}}])");
  for (int i = 0; i < 2; ++i) {
    player.Tap("item");
    player.Wait(0.4f);
  }
  // Both strikes hit the same target, which counts once, so the total stays at 1 of 2.
  EXPECT_FALSE(Solved(player, "item"));
  // About 0.4 s after the last strike, and waitTurnOffItemTime is 0.5. If the time ran from the
  // first strike, the bat would be gone by now; 0.3 s later it must be.
  EXPECT_TRUE(player.Find("bat").shown());
  player.Wait(0.3f);
  EXPECT_FALSE(player.Find("bat").shown());
}

TEST_F(TapTest, ALoadingBarIgnoresTapsUntilItIsStuck) {
  Player& player = PlayLevel("pizza-download");
  const Text& percent = player.Find<Text>("percent");
  player.Tap("screen");
  // The bar reaches 37 by itself and sticks. The tap made before must leave no trace, neither in
  // this number nor in the 62 that two later taps bring.
  player.Wait(1.5f);
  EXPECT_EQ(percent.text, "37");
  TapTimes(player, "screen", 2);
  player.Wait(0.2f);
  EXPECT_EQ(percent.text, "62");
}

TEST_F(TapTest, SlowTapsDoNotLikeAPhotoButItsHeartDoes) {
  Player& player = PlayLevel("first-like");
  // The phone's film comes off first, by its lower right corner.
  const Vec2 corner = player.At("film") + Canvas(170, -350);
  player.Press(corner);
  player.Glide(corner + Canvas(-330, 400));
  player.Release();
  // The photo is out of reach until the film is off, so the taps must not begin before stuck is
  // inactive.
  player.WaitUntil([&] { return !player.Find("stuck").active(); }, "the film");
  for (int i = 0; i < 3; ++i) {
    player.Tap("photo");
    // Half a second between taps keeps them from counting as one quick gesture, so three of them
    // still give no like.
    player.Wait(0.5f);
  }
  EXPECT_FALSE(player.won());
  player.Tap("heart");
  EXPECT_TRUE(player.won());
  EXPECT_EQ(player.Find<Text>("likes").text, "1");
}

TEST_F(TapTest, AWrongTileCostsOneHeartAndAQuickLastTapPassesTheForm) {
  Player& player = PlayLevel("not-a-robot");
  const auto tiles = player.All<CapchaItemController>();
  const auto firstTile = [&](bool right) {
    // Searched afresh at each call, because a tile's IsRight can change once it has been tapped
    // and a remembered position could point to a wrong tile.
    return Player::At((*std::ranges::find(tiles, right, &CapchaItemController::IsRight))->object());
  };
  const Vec2 wrong = firstTile(false);
  // Two fingers press the same wrong tile before either lifts, and this must cost one heart, not
  // one for each finger.
  player.Press(wrong, 1);
  player.Press(wrong, 0);
  player.Release(0);
  player.Release(1);
  player.Wait(0.3f);
  EXPECT_EQ(player.First<LifeController>().heartsLeft(), 2);

  // The number of right tiles before each tap. The first two taps are made up for by new right
  // tiles, so the count stays at 3; then it runs down to 1. Five right taps are needed in all, and
  // the level must not be won before the last.
  for (const int showing : {3, 3, 3, 2, 1}) {
    ASSERT_EQ(std::ranges::count_if(tiles, &CapchaItemController::IsRight), showing);
    EXPECT_FALSE(player.won());
    player.Press(firstTile(true));
    player.Release();
    player.Wait(0.3f);
  }
  player.Wait(0.5f);
  EXPECT_TRUE(player.Find("moustache").shown()) << "the form is passed, and the level goes on";
}

TEST_F(TapTest, AWrongAnswerLeavesTheScannerAtItsStop) {
  Player& player = PlayLevel("bag-scanner");
  player.Wait(1.5f);
  // Taken once the belt has arrived. The shake after a wrong answer has to end exactly here, or
  // the bag would drift a little with each mistake.
  const Vec2 stop = player.At("belt");
  player.Tap("pet");
  EXPECT_THAT(SoundsPlaying(), Contains("buzz"));
  player.Wait(0.1f);
  EXPECT_THAT(player.At("belt"), Not(IsAt(stop))) << "the bag shakes its head";
  player.Wait(0.4f);
  EXPECT_THAT(player.At("belt"), IsAt(stop));
  player.Tap("pass");
  EXPECT_FALSE(player.Find("pet").shown());
}

TEST_F(TapTest, AFigureAnswersAPokeInMotionAndLeavesThePlayAlone) {
  const struct {
    const char* level;
    const char* poke;
  } cases[] = {
      {"picnic", "bear/pokeSpot"},            // the shared character
      {"party-games", "character/pokeSpot"},  // one with a clock that a real touch starts
      {"fuse", "cat/pokeSpot"},               // a swaying picture that stretches in its sleep
      {"log-jam", "raft/pokeSpot"},           // a rider, for a touch that its raft takes
  };
  for (const auto& [level, poke] : cases) {
    SCOPED_TRACE(level);
    // The corners of the poke's rectangle, 0.3 s and 2 s after a tap on it or none: the rest of the scene
    // moves alike in both, as the seed is the same.
    const auto corners = [&, level = level, poke = poke](bool tap) {
      Player& player = PlayLevel(level);
      player.Step();
      const Object& spot = player.Find(poke);
      const std::string time =
          player.All<CountDownController>().empty() ? "" : player.First<CountDownController>().timeText->text;
      // The run without a tap waits 0.05 s in its place, to keep both runs on the same clock.
      // Otherwise a figure that sways by itself would differ through time alone.
      tap ? player.Tap(spot) : player.Wait(0.05f);
      std::vector<Vec2> seen;
      for (const float wait : {0.3f, 1.7f}) {
        player.Wait(wait);
        // Four corners show a shift, a turn and a stretch alike, where the centre could stay put.
        // They are turned into canvas units, in which the limits of 20 and 1 are meant.
        for (const Vec2 corner : {Vec2(0), Vec2(1, 0), Vec2(0, 1), Vec2(1)}) {
          seen.push_back(spot.ToWorld(spot.rect().At(corner)) * kCanvasPerWorld);
        }
      }
      if (!time.empty()) {
        // The clock's text must be the one from before the poke: a poke is not the touch that
        // starts the time.
        EXPECT_EQ(player.First<CountDownController>().timeText->text, time);
      }
      EXPECT_FALSE(player.won() || player.lost());
      return seen;
    };
    const std::vector<Vec2> still = corners(false), poked = corners(true);
    float atOnce = 0, after = 0;
    for (size_t i = 0; i < still.size(); ++i) {
      // The first four entries are the corners after 0.3 s, the other four those after 2 s. The
      // poke has to show in the first group and be over in the second.
      float& most = i < 4 ? atOnce : after;
      most = std::max(most, distance(still[i], poked[i]));
    }
    EXPECT_GT(atOnce, 20);
    EXPECT_LT(after, 1);  // and back where it would have been
  }
}

TEST_F(TapTest, AFigureOverAnItemLetsTheItemHaveTheTouch) {
  // The toy lies on the bear, first in its group as the bear's own touch area is in the bear.
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [toys/toy]}]}
    children:
      - {name: box, at: [0, -450], size: 200, layer: Slot, BoxCollider: {}, WinPosCheck: {}}
      - {use: widgets/character, name: bear}
      - name: toys
        children:
          - {name: toy, at: [0, 150], size: 120, layer: Item, Shape: {}, BoxCollider: {},
             SortInItemController: {checkMask: Slot}})");
  player.Step();
  const Vec2 home = player.Find("bear").position();
  player.Press(player.At("toys/toy"));
  player.Wait(0.3f);
  EXPECT_THAT(player.Find("bear").position(), IsAt(home));  // the bear was not poked
  player.Glide(player.At("box"));
  player.Release();
  // The win proves that the press took hold of the toy and carried it to the box, though the bear
  // lies beneath it.
  EXPECT_TRUE(player.won());
}

TEST_F(TapTest, DataThatCouldNeverBeWonIsRefused) {
  // Each pair is a scene and a part of the fault it must raise. The tap cases compare how often an
  // effect can complete with how many taps wait for it: a list whose only step has 2 plays cannot
  // serve 4 taps. winNumber 1 fails because a single picture has only index 0.
  const std::pair<std::string, std::string> cases[] = {
      {"{MultiClickItemController: {clickEffect: .}, ShakeEffectController: {}}", "kind that completes"},
      // Taps wait for the click effect's end, which a step effect gives only until its last step.
      {"{MultiClickItemController: {numTouchNeed: 4, clickEffect: .}, ScaleStepEffectController: {numNeed: "
       "3}}",
       "test.yaml:1: clickEffect: completes only 3 plays, fewer than the 4 taps of numTouchNeed"},
      {"{MultiClickItemController: {numTouchNeed: 4, clickEffect: list}, children: [{name: list, "
       "PlayListEffectController: {targets: [list/step]}, children: [{name: step, "
       "ScaleStepEffectController: {numNeed: 2}}]}]}",
       "completes only 2 plays"},
      // A clip that plays once ignores the plays after the first, and so never ends them.
      {"{use: widgets/character, MultiClickItemController: {numTouchNeed: 3, clickEffect: .}, "
       "PlayAnimEffectController: {listAnim: [cheer], playOnce: true, noLoop: true}}",
       "test.yaml:1: clickEffect: completes only 1 play, fewer than the 3 taps"},
      {"{TouchPlayEffectItemController: {effect: .}, ShakeEffectController: {}}", "kind that completes"},
      {"TouchPlayEffectItemController: {}", "effect"},
      {"MultiTouchItemController: {}", "needs a Rigidbody"},
      {"{Image: {}, TouchChangeNumberController: {numberImage: ., numberSprite: [egg@9], winNumber: 1}}",
       "winNumber"},
      {"CapchaItemManager: {rightSprites: [egg@9]}", "rightSprites"},
      {"ScanItemManager: {moveParent: ., stepMovePos: [[0, 0]]}", "stepRight"},
  };
  for (const auto& [yaml, fault] : cases) EXPECT_THAT(FaultsIn(yaml), HasSubstr(fault)) << yaml;
}

}  // namespace
}  // namespace fb
