/*
 * Checks how a level moves through its steps, effects, clips, countdown and hearts until it is won
 * or lost. The tests write a level as YAML, play it, set isCheck on an item to solve it without
 * moving it, and call CheckWin as the game would. PlayTimed gives the countdown tests a common
 * level. Waits are chosen so that a timer started twice or too early would show another value.
 */
#include "engine/render/text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "runtime/life_controller.h"
#include "runtime/runtime_fixture.h"

namespace fb {
namespace {

class LevelControllerTest : public RuntimeTest {
 protected:
  /// Five seconds on the clock and 65 after a continue; a decoy on the left and an item on the right.
  void PlayTimed(bool autoStart) {
    // The doubled braces are single ones in the YAML, since fmt takes a single pair as a place for
    // a value.
    Play(fmt::format(R"(
      LevelController: {{levelSteps: [{{levelItems: [item]}}], countDown: countdown}}
      children:
        - {{use: widgets/countdown, CountDownController: {{time: 5, addTime: 65, autoStart: {}}}}}
        - {{name: decoy, at: [-200, 0], size: 99, layer: Item, BoxCollider: {{}}, FakeItemController: {{}}}}
        - {{name: item, size: 99, layer: Item, BoxCollider: {{}}, SortInItemController: {{checkMask: Slot}}}})",
                     autoStart));
  }
  std::string Clock() { return player->Find<Text>("countdown").text; }
};

TEST_F(LevelControllerTest, StepsWaitForTheirItemsAndTheirEffectAndGiftsComeOnceAtTheEnd) {
  Play(R"(
    LevelController:
      levelSteps:
        - {turnOnObject: [one], levelItems: [one], changeStepEffect: curtain}
        - {turnOnObject: [two]}
      winObject: [prize]
      winGift: [{GiftType: Hint, GiftNum: 2}, {GiftType: Skip, GiftNum: 3}]
    children:
      - {name: one, FakeItemController: {}}
      - {name: two}
      - {name: prize}
      - {name: curtain, ScaleEffectController: {scaleTime: 1}})");
  // One digit each for one, two and prize: "010" means that only two is shown.
  const auto showing = [&] {
    return fmt::format("{:d}{:d}{:d}", Shown("one"), Shown("two"), Shown("prize"));
  };
  game().CheckWin();
  player->Wait(2);
  EXPECT_EQ(showing(), "100");

  // Until this is set, CheckWin leaves the level at its first step.
  player->Find<BaseItemController>("one").isCheck = true;
  game().CheckWin();
  player->Wait(0.6f);
  // The effect takes 1 s and is 0.6 s in. Begun again it would end at 1.6 s, but the step must
  // have changed at 1.1 s.
  game().CheckWin();  // would start the effect again
  EXPECT_EQ(showing(), "100");
  player->Wait(0.5f);
  EXPECT_EQ(showing(), "010");
  EXPECT_FALSE(game().won());
  EXPECT_EQ(data().NumHint(), 1);

  int hintsAfterWin = 0;
  // The callback reads the hints itself, which shows that the gifts are given before it runs: 1 +
  // 2 hints and 1 + 3 skips.
  game().CheckWin([&] { hintsAfterWin = data().NumHint(); });
  EXPECT_EQ(showing(), "001");
  EXPECT_TRUE(game().won());
  EXPECT_EQ(Vec2i(hintsAfterWin, data().NumSkip()), Vec2i(3, 4));
}

// The step's effect loops its clip on the friend, so that it does not disturb the clips of the
// hero. The one hint of the gift raises the count from 1 to 2; a win counted with each round of
// the loop would give more.
TEST_F(LevelControllerTest, TheCharacterGoesThroughItsClipsAndALoopedStepEffectCountsOnce) {
  Play(R"(
    LevelController:
      levelSteps: [{animationClip: idle, changeStepEffect: .}]
      skeletonGraphic: hero
      startAnim: wave
      winAnim: [cheer, dance]
      winGift: [{GiftType: Hint, GiftNum: 1}]
      winWaitTime: 99
    PlayAnimEffectController: {targets: [friend], listAnim: [sad]}
    children: [{name: hero, use: widgets/character}, {name: friend, use: widgets/character}])");
  std::vector<std::string> clips;
  // Notes a clip only when it differs from the last, so the list shows the order and not the
  // frames.
  stage().onFrame = [&] {
    const std::string clip = player->Find<SkeletonGraphic>("hero").CurrentClip();
    if (clips.empty() || clips.back() != clip) clips.push_back(clip);
  };
  player->Wait(5);
  game().CheckWin();
  EXPECT_TRUE(game().won()) << "before the effect has completed";
  player->Wait(15);
  EXPECT_THAT(clips, testing::ElementsAre("wave", "idle", "cheer", "dance"));
  EXPECT_EQ(data().NumHint(), 2);
}

TEST_F(LevelControllerTest, TheCountdownStartsAtTheFirstRealTouchLosesAndContinues) {
  PlayTimed(false);
  player->Tap("decoy");
  player->Wait(2);
  EXPECT_EQ(Clock(), "0:05");
  player->Tap("item");
  player->Wait(2);
  // Must not set the clock back: two seconds before and two after this tap leave one of the five.
  player->Tap("item");
  player->Wait(2);
  EXPECT_EQ(Clock(), "0:01");
  player->Wait(1);
  EXPECT_TRUE(player->lost());

  game().OnContinue();
  // The 65 seconds of addTime, shown in minutes and seconds.
  EXPECT_EQ(Clock(), "1:05");
  EXPECT_TRUE(game().playing());
}

TEST_F(LevelControllerTest, ARunningCountdownIsNotStartedAgainAndAWinStopsIt) {
  PlayTimed(true);
  player->Wait(2);
  player->Tap("item");
  game().OnContinue();  // not lost, so nothing to continue
  player->Wait(1);
  // Three of five seconds are gone. A countdown started again by the tap, or lengthened by the
  // continue, would show more.
  EXPECT_EQ(Clock(), "0:02");
  player->Find<BaseItemController>("item").isCheck = true;
  game().CheckWin();
  player->Wait(1.5f);
  EXPECT_EQ(Clock(), "0:02");
}

TEST_F(LevelControllerTest, AnItemSolvedWhileTheLevelStoodLostWinsItWhenItGoesOn) {
  // The first round is the control: with the item unsolved, the same continue must not win.
  for (const bool solvedMeanwhile : {false, true}) {
    PlayTimed(true);
    player->Wait(6);
    ASSERT_TRUE(player->lost());
    if (solvedMeanwhile) {
      player->Find<BaseItemController>("item").isCheck = true;  // as a move under way at the loss would
      game().CheckWin();
    }
    game().OnContinue();
    EXPECT_EQ(player->won(), solvedMeanwhile);
  }
}

// In the history "v" is a heart shown, "." one hidden and "!" a lost level. The fourth call finds
// no heart left and changes nothing.
TEST_F(LevelControllerTest, HeartsGoFromTheLastAndTheThirdLoses) {
  Play("{LevelController: {levelSteps: [{}]}, children: [{use: widgets/hearts}]}");
  LifeController& life = player->First<LifeController>();
  std::string history;
  for (int i = 0; i < 4; ++i) {
    life.RemoveHeart();
    for (const Object* heart : life.object().children()) history += heart->shown() ? "v" : ".";
    history += player->lost() ? "! " : " ";
  }
  EXPECT_EQ(history, "vv. v.. ...! ...! ");
}

}  // namespace
}  // namespace fb
