/*
 * Drives one box with tweens and compares its position, or the order of the noted callbacks, after
 * a set time. The tweens come from the tweener of a probe on the scene root, and nothing moves
 * until Wait or Step advances the frames. Single tweens come first, then sequences, paths and
 * shakes, and last the easing curves on their own.
 */
#include "engine/probe.h"
#include "support/bare_scene.h"

namespace fb {
namespace {

class TweenTest : public BareSceneTest {
 protected:
  Tween Slide(float to, float seconds) { return tween.MoveX(box, to, seconds).Linear(); }
  float x() const { return box.position().x; }

  // The order of these members matters: they are initialized from top to bottom, and the tweener
  // is taken from the owner.
  Probe& owner = AddProbe(scene.root());
  Object& box = scene.root().AddChild("box");
  Tweener tween = owner.tween();
};

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEasesOutByDefault) {
  tween.MoveX(box, 6, 1).SetDelay(0.5f);
  Wait(0.25f);
  box.SetX(2);
  Wait(0.75f);
  // The box is moved to 2 during the delay, and half of the tween's second has passed by now.
  // Easing out quadratically gives 1 - 0.5 * 0.5 = 0.75 of the way from 2 to 6, which is 5; a
  // linear run would be at 4.
  EXPECT_NEAR(x(), 5, 1e-3);
}

TEST_F(TweenTest, EachLoopTypeEndsWhereItShould) {
  const struct {
    LoopType type;
    // A quarter into the second loop, Restart is again at 0.25, Yoyo is on its way back at 0.75,
    // and Incremental has added a quarter to the 1 it reached.
    float inSecondLoop, atEnd;
  } cases[] = {{LoopType::Restart, 0.25f, 1}, {LoopType::Yoyo, 0.75f, 0}, {LoopType::Incremental, 1.25f, 2}};
  for (const auto& [type, inSecondLoop, atEnd] : cases) {
    box.SetX(0);
    Slide(1, 1).SetLoops(2, type).OnComplete(Note("done"));
    Wait(1.25f);
    EXPECT_NEAR(x(), inSecondLoop, 1e-3);
    Wait(2);
    EXPECT_NEAR(x(), atEnd, 1e-3);
    EXPECT_EQ(Noted(), "done");
  }
}

TEST_F(TweenTest, AKilledOneDoesNotCompleteAndOneOfNoLengthDoes) {
  HeldTween held;
  held = Slide(1, 0.1f).OnComplete(Note("replaced"));
  // Assigning to the holder kills the tween it held, so "replaced" is never noted. The new one has
  // no length and still has to reach its end value and complete.
  held = Slide(2, 0).OnComplete(Note("instant"));
  Tween quitter = tween.MoveY(box, 1, 0).OnComplete(Note("quitter"));
  // Update and completion fall in the same frame for a tween of no length, so a kill from within
  // the update must still prevent the completion.
  quitter.OnUpdate([&] { quitter.Kill(); });
  Wait(1);
  EXPECT_EQ(Noted(), "instant");
  EXPECT_EQ(x(), 2);
}

TEST_F(TweenTest, PausingAndTheTimeScaleHoldAllButAnUnscaledOne) {
  Tween paused = Slide(1, 1);
  paused.Pause();
  Wait(0.5f);
  paused.Resume();
  tween.MoveY(box, 1, 0.5f).Unscaled();
  scene.time().scale = 0;
  Wait(0.5f);
  // Only the unscaled tween ran while the scale was 0. The paused slide had no progress before
  // either, so x is still 0.
  EXPECT_THAT(box.position(), IsAt({0, 1}));
  scene.time().scale = 1;
  Wait(0.5f);
  EXPECT_THAT(box.position(), IsAt({0.5f, 1}));
}

TEST_F(TweenTest, ASequenceKeepsTimeOrderWithinOneLongFrame) {
  tween.Sequence()
      .Insert(0, tween.MoveY(box, 1, 0.9f).OnComplete(Note("long")))
      .InsertCallback(0.5f, Note("middle"))
      .Insert(0.1f, Slide(1, 0.1f).OnComplete(Note("short")))
      .AppendCallback(Note("last"))
      .SetLoops(2)
      .OnComplete(Note("done"));
  // One step now outlasts both loops of 0.9 seconds. The callbacks must come by their time in the
  // sequence, not by the order of insertion: short at 0.2, middle at 0.5, long and last at 0.9,
  // and then the second loop.
  scene.time().scale = 600;
  Step();
  EXPECT_EQ(Noted(), "short middle long last short middle long last done");
}

TEST_F(TweenTest, StepsOfASequenceFollowOnFromEachOtherUntilOneKillsIt) {
  Sequence sequence = tween.Sequence();
  sequence.Append(Slide(2, 1))
      .AppendInterval(0.5f)
      .Append(Slide(0, 1))
      .Join(tween.MoveY(box, 4, 1).Linear())
      .AppendCallback([&] { sequence.Kill(); })
      .AppendCallback(Note("after"))
      .OnComplete(Note("done"));
  Wait(1.75f);
  // The first slide ends at 1 and the pause at 1.5, so both joined tweens are a quarter through: x
  // has gone from 2 to 1.5 and y from 0 to 1.
  EXPECT_THAT(box.position(), IsAt({1.5f, 1}));
  Wait(2);
  EXPECT_EQ(Noted(), "");
}

TEST_F(TweenTest, PathsKeepAnEvenSpeedTurnsTakeTheShortWayAndShakesComeBack) {
  box.SetAngle(350);
  tween.Path(box, {{3, 0}, {3, 1}}, 1, PathType::Straight).Linear();
  tween.Rotate(box, 30, 1).Linear();
  Wait(0.5f);
  // The path is 3 + 1 = 4 long, so half the time covers 2 of it. Equal time for both legs would
  // already put the box at the corner.
  EXPECT_THAT(box.position(), IsAt({2, 0}));
  // From 350 to 30 is 40 degrees the short way, so halfway is 370, read as 10.
  EXPECT_NEAR(box.angle(), 10, 1e-2);
  Wait(0.5f);

  tween.Shake(box, 0.3f, 20, 30, 30);
  Step(2);
  EXPECT_THAT(box.position(), testing::Not(IsAt({3, 1})));
  // Started while the first shake still has the box displaced. The second must not take that
  // displaced spot for the resting place, or the box would end beside (3, 1).
  tween.Shake(box, 0.3f, 20, 30, 30);
  Wait(1);
  EXPECT_THAT(box.position(), IsAt({3, 1}));
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // Walks the enumerators by number up to InOutBounce, so a curve added after that one needs a new
  // bound here.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const Ease ease = static_cast<Ease>(index);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << index << " at " << i;
    }
  }
}

}  // namespace
}  // namespace fb
