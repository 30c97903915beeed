/*
 * Tests levels in which the moment of a tap decides: a burning fuse, a toaster, moving markers, a
 * chopper, a slot machine, shuffled cups and a hat with random clips. WaitUntil brings a level to
 * a visible state, a tap or hold follows, and the checks look at the outcome and at whether the
 * level goes on or is over. Where chance plays a part, the test runs several fixed seeds, so that
 * the results differ between runs but can be repeated. Some tests also act on the managers
 * directly, to bring about a loss or a further step that fingers could not time exactly.
 */
#include "engine/particles/particle_system.h"
#include "engine/slicing/sliceable.h"
#include "mechanics/common/munch.h"
#include "mechanics/timing/click_stop_item_controller.h"
#include "mechanics/timing/press_item_controller.h"
#include "mechanics/timing/slice_item_controller.h"
#include "mechanics/timing/slot_machine_item_controller.h"
#include "mechanics/timing/swap_cup_item_manager.h"
#include "mechanics/timing/touch_play_animation_controller.h"
#include "runtime/game_manager.h"
#include "runtime/input_controller.h"
#include "runtime/level_controller.h"
#include "support/markers.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::HasSubstr;

class TimingTest : public GameTest {};

TEST_F(TimingTest, ARunThatEndsStartsOverButNeverReopensALostLevel) {
  Player& player = PlayLevel("fuse");
  const Object& bang = player.Find("bang");
  // A reference to the live points, so its size follows the trail: over 400 when the fuse has
  // burnt down, under 10 soon after the new start.
  const auto& trail = player.Find<LineRenderer>("ash").points;
  player.WaitUntil([&] { return bang.shown(); }, "the bang");
  EXPECT_GT(trail.size(), 400);
  // Tapping the spark once the bang is there comes too late and must not win.
  player.Tap("spark");
  EXPECT_FALSE(player.won());

  player.Wait(0.6f);
  EXPECT_TRUE(bang.shown()) << "the loss is held for a beat";
  player.Wait(kLossBeat);
  EXPECT_FALSE(bang.shown());
  EXPECT_LT(trail.size(), 10);
  EXPECT_TRUE(InputController::Ins->IsPlaying());

  player.WaitUntil([&] { return bang.shown(); }, "the second bang");
  // The level is lost while the restart after this second bang is still pending. When that falls
  // due, it must not set play going again.
  GameManager::Ins->OnLose();
  player.Wait(1);
  EXPECT_FALSE(InputController::Ins->IsPlaying());
}

TEST_F(TimingTest, ATouchOnTheFuseAheadOfTheSparkFraysItThereAndTheSparkRunsOn) {
  Player& player = PlayLevel("fuse");
  Object& frays = player.Find("frays");
  const auto fraying = [&](Vec2 near, float within = 20) {
    for (const ParticleSystem* fray : frays.GetAll<ParticleSystem>()) {
      // Only systems that are playing count, since a fray stays in the scene when it is idle. The
      // distance is given in canvas units and converted before it is compared with positions.
      if (fray->isPlaying() && distance(player.At(fray->object()), near) < Canvas(within, 0).x) return true;
    }
    return false;
  };
  const Vec2 ahead = Canvas(0, -310), further = Canvas(-200, -160);
  player.Tap(ahead);
  EXPECT_TRUE(fraying(ahead)) << "a tap";
  player.Press(further);
  EXPECT_TRUE(fraying(further)) << "a hold or a swipe, as it starts";
  player.Wait(1);
  EXPECT_TRUE(fraying(further)) << "all through a hold";
  const Vec2 swiped = further + Canvas(250, 0);
  player.Glide(swiped);
  // A wider allowance than for a tap, as the nearest fray need not lie right under the finger
  // after a swipe.
  EXPECT_TRUE(fraying(swiped, 45)) << "along a swipe";
  player.Release();
  const Vec2 spark = player.At("spark");
  player.Wait(0.5f);
  EXPECT_GT(distance(player.At("spark"), spark), Canvas(20, 0).x) << "the spark runs on";
  // Touches on the fuse itself must not count as stopping the spark.
  EXPECT_FALSE(player.Find<ClickStopItemController>("spark").isCheck);
}

TEST_F(TimingTest, APressOnBurntToastSaysNoAndTheNextSliceCanStillWin) {
  Player& player = PlayLevel("toaster");
  const Object &fire = player.Find("fire"), &toaster = player.Find("toaster");
  player.WaitUntil([&] { return fire.shown(); }, "the fire");
  player.Wait(0.4f);  // past the shake of the burn itself
  // Must be read after the shake of the burn has died down, or the comparison below would find a
  // difference without any press.
  const Vec2 rest = toaster.position();
  player.Press(player.At("toaster"));
  player.Wait(0.1f);
  EXPECT_NE(toaster.position(), rest) << "it says no";
  player.Release();
  player.Wait(0.5f);
  EXPECT_FALSE(player.won());
  EXPECT_FALSE(player.First<PressItemController>().isCheck);

  // The refused press must not use up the item: once the fire is gone and the new slice has had
  // its second, a single tap wins.
  player.WaitUntil([&] { return !fire.shown(); }, "fresh toast");
  player.Wait(1);
  player.Tap("toaster");
  player.Wait(0.5f);
  EXPECT_TRUE(player.won());
}

TEST_F(TimingTest, TheWaitCountsFromTheLastPress) {
  Player& player = PlayLevel("big-red-button");
  player.Tap("button");
  player.Hold(player.At("button"), 16);
  EXPECT_FALSE(player.won());
  // The win has to fall into the 0.2 s between this check and the next, counted from the end of
  // the hold. A wait that is cut short fails the first check, and one that is too long fails the
  // second.
  player.Wait(31.2f);  // the pie's clean-up, then a whole wait
  EXPECT_FALSE(player.won());
  player.Wait(0.2f);
  EXPECT_TRUE(player.won());
}

TEST_F(TimingTest, OneMarkerOutOfRangeLosesOnceThePointerArrives) {
  Player& player = PlayScene(TwoMarkers("3.2"));
  const Object &across = player.Find("across"), &upward = player.Find("upward");
  player.WaitUntil([&] { return across.anchoredPosition().x > 20; }, "the first marker");
  // One more tap than there are markers, so the last finds nothing left to stop. None of them may
  // bring the loss at once: it waits until the pointer has arrived.
  for (int i = 0; i < 3; ++i) player.Tap("aim");
  EXPECT_FALSE(player.lost());
  player.Wait(0.5f);
  EXPECT_TRUE(player.lost());
  // The pointer ends where the two markers cross, with x from the one moving across and y from the
  // one moving upward.
  EXPECT_EQ(player.Find("tail").anchoredPosition(),
            Vec2(across.anchoredPosition().x, upward.anchoredPosition().y));
}

TEST_F(TimingTest, OnlyChopsThatCutCountAndTheJourneysEndLoses) {
  Player& player = PlayLevel("long-sandwich");
  const auto& item = player.First<SliceItemController>();
  EXPECT_EQ(item.numNeedText->text, "Slides require: 5");
  // Chops at once, before the sandwich is under the knife: the chop must not be counted.
  player.Tap("chopper");
  player.Wait(3);
  EXPECT_EQ(item.curNumText->text, "0") << "that chop missed the sandwich";

  // As fast as taps can come: the knife must not creep on between the chops and shave off slivers.
  for (int i = 0; i < 12; ++i) player.Hold(player.At("chopper"), 0);
  player.Wait(0.3f);
  EXPECT_EQ(item.curNumText->text, "2");
  EXPECT_EQ(player.All<Sliceable>().size(), 2);

  // No more chops are made, so the count stays short of 5 and the sandwich travels on to
  // itemEndPos, where the level is lost.
  player.WaitUntil([&] { return player.lost(); }, "the loss");
  EXPECT_THAT(item.sliceItem->localPosition(), IsAt(item.itemEndPos));
}

TEST_F(TimingTest, TheSliceClockAlwaysShowsTwoDigitsOfSeconds) {
  Player& player = PlayLevel("long-sandwich");
  const auto& item = player.First<SliceItemController>();
  EXPECT_EQ(item.timeText->text, "00.20");
  // Leaves 8.5 s on the clock, a single digit that needs its leading zero. Both 08 and 09 are
  // accepted, so the test does not depend on which way the half second is rounded.
  player.Wait(item.time - 8.5f);
  EXPECT_THAT(item.timeText->text, testing::MatchesRegex(R"(00\.0[89])"));
}

TEST_F(TimingTest, TheClockOfASolvedSliceDoesNotLoseALaterStep) {
  Player& player = PlayLevel("long-sandwich");
  auto& item = player.First<SliceItemController>();
  // An empty extra step keeps the level going after the slice is solved. Without it the level
  // would end there, and a clock that ran on would go unnoticed.
  player.First<LevelController>().levelSteps.emplace_back();
  item.numNeed = 1;
  player.Wait(3);
  player.Tap("chopper");
  player.Wait(0.5f);
  const std::string stopped = item.timeText->text;
  // Waits for the full time once more, so a clock that had not stopped would surely have run out
  // and lost the level.
  player.Wait(item.time);
  ASSERT_TRUE(item.isCheck && item.active());
  EXPECT_TRUE(GameManager::Ins->playing());
  EXPECT_EQ(item.timeText->text, stopped) << "the clock stops with the last piece";
}

TEST_F(TimingTest, TheSlotMachineJudgesWhatItShowsAndPaysOutInTheEnd) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    Player& player = PlayLevel("fruit-machine", {.seed = seed});
    const auto& machine = player.First<SlotMachineItemController>();
    // The machine spins only once the coin from its tray is in the slot.
    player.Press(player.At("coin"));
    player.Move(player.At("slot"));
    player.Release();
    player.WaitUntil([&] { return !player.Find("stuck").active(); }, "the coin");
    for (int spin = 0; spin < 5 && !player.won(); ++spin) {
      player.Tap("machine");
      player.Wait(1.5f);
      // The second tap comes in mid-spin and must neither stop the reels nor start another spin.
      player.Tap("machine");
      player.WaitUntil([&] { return !machine.spinning(); }, "the spin that the second tap leaves alone", 1);

      std::vector<Sprite> line;
      for (const SlotSpinItemController* cell : player.All<SlotSpinItemController>()) {
        // Cells within 30 of the middle height form the line the player sees; those above and
        // below are passing by. Their pictures are compared with the verdict, so a win without
        // three alike fails just as three alike without a win does.
        if (std::abs(cell->object().localPosition().y) < 30) line.push_back(cell->skinIcon->sprite);
      }
      ASSERT_EQ(line.size(), 3);
      EXPECT_EQ(player.won(), std::ranges::count(line, line[0]) == 3);
    }
    EXPECT_TRUE(player.won()) << "seed " << seed;
  }
}

TEST_F(TimingTest, WrongCupsTappedInMidShuffleNeverPileUp) {
  Player& player = PlayLevel("shell-game");
  const auto& game = player.First<SwapCupItemManager>();
  for (float pause : {1.2f, 0.1f, 1.5f, 2.4f, 0.7f, 2.3f}) {
    player.Wait(pause);
    // Calls the cup directly, so the tap reaches this wrong cup wherever the shuffle has taken it.
    // The uneven pauses spread the taps over different phases of reveal and shuffle.
    game.cups[1]->OnStartTouchItem({});  // a finger might hit the right cup as that passes in front
  }
  player.Wait(8);
  std::vector<float> places;
  for (const SwapCupItemController* cup : game.cups) places.push_back(cup->GetCurAnchorPos().x);
  // The order does not matter after a shuffle, but the three places must each be taken once. Two
  // cups on one place would show a value twice.
  EXPECT_THAT(places, testing::UnorderedElementsAre(-125, 0, 125));
  EXPECT_FALSE(player.won());

  player.Tap("leftCup");
  player.Tap("chickCup");
  player.Wait(3);
  EXPECT_TRUE(player.won());
  EXPECT_NEAR(game.cups[0]->cup->angle(), 318, 0.01f) << "the wrong guess must not cover the prize again";
}

TEST_F(TimingTest, ShuffledCupsGoRoundEachOtherAndNeverStandOnOneSpot) {
  Player& player = PlayLevel("shell-game");
  const auto& game = player.First<SwapCupItemManager>();
  player.WaitUntil([&] { return game.shuffling(); }, "the shuffle");
  float closest = 1e9f;
  while (game.shuffling()) {
    for (size_t i = 0; i < game.cups.size(); ++i) {
      for (size_t j = i + 1; j < game.cups.size(); ++j) {
        // Keeps the smallest gap between any two cups, sampled 60 times a second. Cups that
        // changed places along one straight line would meet and bring it down to about 0; the
        // limit below is 56.
        closest = std::min(closest,
                           glm::distance(game.cups[i]->GetCurAnchorPos(), game.cups[j]->GetCurAnchorPos()));
      }
    }
    player.Wait(1 / 60.f);
  }
  EXPECT_GT(closest, 0.5f * 112) << "two cups covered each other for most of their width";
}

TEST_F(TimingTest, TheChickCannotBeGrabbedWhileItIsShownBeforeTheShuffle) {
  Player& player = PlayLevel("shell-game");
  const auto& game = player.First<SwapCupItemManager>();
  player.Wait(0.5f);
  ASSERT_TRUE(game.revealing());
  player.Tap("chickCup");
  player.Tap("leftCup");
  // Waits in two stages, because shuffling() is also false before the shuffle begins and a single
  // wait for its end would return at once.
  player.WaitUntil([&] { return game.shuffling(); }, "the shuffle");
  player.WaitUntil([&] { return !game.shuffling(); }, "the end of the shuffle");
  EXPECT_FALSE(player.won());
  EXPECT_FALSE(game.revealing()) << "a tap in the reveal must not bring on another";
  player.Tap("chickCup");
  player.Wait(2);
  EXPECT_TRUE(player.won());
}

TEST_F(TimingTest, OnlyTheFirstClipWinsAndTapsDoNotCutOneShort) {
  // Counts the seeds that did not win. If every seed happened to play rabbit, the check in the
  // loop would pass without having seen a losing clip.
  int misses = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    Player& player = PlayLevel("magic-hat", {.seed = seed});
    const SkeletonGraphic& hat = *player.First<TouchPlayAnimationController>().anim;
    // No magic without the wand.
    player.Press(player.At("wand"));
    player.Move(player.At("grip"));
    player.Release();
    player.WaitUntil([&] { return !player.Find("stuck").active(); }, "the wand");
    player.Tap("hat");
    // A copy of the name, to compare after five more taps. If one of these started a new clip, the
    // verdict would no longer belong to the clip that was drawn first.
    const std::string clip = hat.CurrentClip();
    for (int i = 0; i < 5; ++i) player.Tap("hat");
    EXPECT_EQ(hat.CurrentClip(), clip);
    player.Wait(1.2f);
    EXPECT_EQ(player.won(), clip == "rabbit");
    misses += !player.won();
  }
  EXPECT_GT(misses, 0);
}

TEST_F(TimingTest, GamesThatCouldNeverEndAreRefused) {
  // The right cup is b, but cups lists a first, so the scene is refused on loading.
  EXPECT_THAT(FaultsIn(R"(
    SwapCupItemManager: {cups: [a, b]}
    children:
      - {use: props/cup, name: a, with: {prize: bell}}
      - {use: props/cup, name: b, with: {prize: bell, right: true}})"),
              HasSubstr("must begin with the right cup"));
  // movePos has three stops, so the list that goes with it needs two entries, one for each way
  // between them, and here none is given.
  EXPECT_THAT(FaultsIn("SlotMachineEffectController: {moveTime: 5, movePos: [., ., .]}"),
              HasSubstr("must have one entry fewer than movePos"));
}

}  // namespace
}  // namespace fb
