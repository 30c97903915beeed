/*
 * Turns dials, cranks, pipes and strips with simulated fingers and checks the angle they end at,
 * when they are judged and what a wrong answer costs. The fixture gives the safe tests a small
 * scene of their own; Wind leads a finger that is already down along a circle, and Dial wraps it
 * in a press and a release to give one answer. The safe judges only after the dial has been left
 * alone for half a second, so the tests wait 0.6 seconds or more before they read hearts or ticks.
 */
#include "mechanics/rotate/rotate_item_controller.h"
#include "mechanics/rotate/rotate_target_item_controller.h"
#include "mechanics/rotate/safe_item_controller.h"
#include "mechanics/rotate/slide_sort_item_controller.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::Contains;
using testing::Not;

class RotateTest : public GameTest {
 protected:
  /// Moves the finger that is down round a point, ten degrees a frame.
  static void Wind(Player& player, Vec2 center, int degrees, int finger = 0) {
    // Every position is turned from this first arm, not from the one before, so the radius stays
    // the same and rounding does not add up.
    const Vec2 arm = player.fingerPosition(finger) - center;
    // Only whole tens are wound: 45 degrees would stop at 40, and anything under 10 would not move
    // the finger.
    for (int turned = 10; turned <= std::abs(degrees); turned += 10) {
      player.Move(center + Rotated(arm, degrees < 0 ? -turned : turned), finger);
    }
  }
  /// A safe whose every answer is a quarter turn, in a level that cannot be won.
  Player& PlaySafe() {
    // Both targets are the same absolute angle, 90, within 15 degrees. After the first right
    // answer the dial already stands there, so the second takes a full turn of 360.
    return PlayScene(R"(
      LevelController: {levelSteps: [{levelItems: [never]}]}
      children:
        - {name: never, ColorItemController: {}}
        - use: widgets/hearts
        - {name: right, Image: {}}
        - name: wrong
        - name: dial
          size: 400
          layer: Item
          CircleCollider: {}
          SafeItemController: {rotateTarget: ., mathImage: right, mathSprites: [egg@9, cat@9],
                               targetRotate: [90, 90], extraCheck: 15, timeWaitCheck: 0.5,
                               lifeController: hearts, rightObject: right, wrongObject: wrong})");
  }
  // The dial turns by the angle that the finger sweeps, so calls add up although each starts at
  // the same point: 40 and then 360 leave it at 400, which is 40 again.
  static void Dial(Player& player, int degrees) {
    player.Press({0, -1});
    Wind(player, {0, 0}, degrees);
    player.Release();
  }
};

TEST_F(RotateTest, ADragTurnsByTimeInMotionNotByDistance) {
  for (const float stride : {0.02f, -0.05f}) {
    Player& player = PlayLevel("opening-night");
    const Vec2 from = player.At("boat/frame");
    const float start = player.Find("boat/frame").localAngle();
    // rotateStep is in degrees a second, and ten frames are a sixth of a second.
    const float tenFrames = player.Find<RotateItemController>("boat/frame").rotateStep / 6;
    player.Press(from);
    for (int frame = 1; frame <= 10; ++frame) player.Move(from + Vec2(stride * frame, 0));
    // The finger stays down but rests, and the frame must not turn any further. The two strides
    // differ in length as well as direction, yet the turn is equally large.
    player.Wait(0.5f);
    EXPECT_NEAR(player.Find("boat/frame").localAngle() - start, stride > 0 ? tenFrames : -tenFrames, 0.01f);
  }
}

TEST_F(RotateTest, APointerSnapsWithinItsToleranceAndCanBeTurnedAwayAgain) {
  Player& player = PlayLevel("rabbit-ears");
  const auto& aerial = player.Find<BaseItemController>("leftAerial");
  // Drags the tip towards a point seen from the aerial's pivot. Adding 90 makes 0 mean straight
  // up.
  const auto pointAt = [&](float angle) {
    player.Drag(player.At("leftAerial"), aerial.object().position() + Direction(90 + angle));
    player.Wait(0.4f);
  };
  // The aerial belongs at 28, so 36 is 8 degrees off and snaps, while 60 is 32 off and comes
  // loose.
  pointAt(36);
  EXPECT_TRUE(aerial.isCheck);
  EXPECT_NEAR(aerial.object().angle(), 28, 0.01f);
  EXPECT_EQ(player.Find<Image>("leftSnow").color.a, 0);
  pointAt(60);
  EXPECT_FALSE(aerial.isCheck);
  EXPECT_GT(player.Find<Image>("leftSnow").color.a, 0.9f);
}

TEST_F(RotateTest, WindingACrankBackwardsRunsUpNoDebt) {
  Player& player = PlayLevel("hydrant");
  const auto& valve = player.Find<RotateTargetItemController>("valve");
  const Vec2 center = player.At("valve");
  player.Press(center + Vec2(1, 0));
  Wind(player, center, 360);
  Wind(player, center, -540);
  // The crank needs 1080 degrees backwards. The 360 wound the wrong way first are not held against
  // the player, so after 540 another 540 remain, not 900.
  EXPECT_EQ(valve.effectParticle->maxParticles, static_cast<int>(540 * valve.startParticleNum))
      << "540 degrees to go";
  EXPECT_THAT(SoundsPlaying(), Contains("ratchet"));
  player.Step(2);
  EXPECT_THAT(SoundsPlaying(), Not(Contains("ratchet"))) << "the finger rests";
  // Makes 1100 in all, past the 1080 needed; the half turn back afterwards must not undo the
  // answer.
  Wind(player, center, -560);
  Wind(player, center, 180);
  EXPECT_TRUE(valve.isCheck);
}

TEST_F(RotateTest, ASafeJudgesOnlyADialThatIsLeftAloneAndNothingOnceSolved) {
  Player& player = PlaySafe();
  const auto& hearts = player.First<LifeController>();
  Dial(player, 40);
  // Touches the dial again before the half second is up. Held for a whole second, it is still not
  // judged.
  player.Press({0, -1});
  player.Wait(1);
  EXPECT_EQ(hearts.heartsLeft(), 3);
  Wind(player, {0, 0}, 10);
  player.Release();
  player.Wait(0.6f);
  EXPECT_EQ(hearts.heartsLeft(), 2);
  EXPECT_TRUE(player.Find("wrong").shown());

  // The dial stands at 50, so 40 brings it to 90 for the first answer, and a full turn brings it
  // back to 90 for the second.
  for (const int degrees : {40, 360}) {
    Dial(player, degrees);
    player.Wait(0.6f);
  }
  EXPECT_TRUE(player.First<SafeItemController>().isCheck) << "the second time right round";
  Dial(player, 120);
  player.Wait(0.6f);
  EXPECT_EQ(hearts.heartsLeft(), 2);
}

TEST_F(RotateTest, TwoFingersOnASafeGiveOneAnswer) {
  Player& player = PlaySafe();
  player.Press({0, -1}, 1);
  player.Press({0, -1}, 0);
  Wind(player, {0, 0}, 40, 1);
  // Finger 1 came first and holds the dial, so lifting finger 0 must not be taken as an answer of
  // its own.
  player.Release(0);
  player.Release(1);
  player.Wait(1);
  EXPECT_EQ(player.First<LifeController>().heartsLeft(), 2);
}

TEST_F(RotateTest, ATapOnTheSafeDialNudgesItAndJudgesNothing) {
  Player& player = PlaySafe();
  const Object& dial = player.Find("dial");
  // Repeated because a nudge that did not return fully would add up from tap to tap.
  for (int tap = 0; tap < 3; ++tap) {
    player.Tap(Vec2(0, -1));
    float swing = 0;
    for (int frame = 0; frame < 60; ++frame) {
      player.Step();
      swing = std::max(swing, std::abs(DeltaAngle(0, dial.angle())));
    }
    EXPECT_GT(swing, 3) << "it shows that it turns";
    EXPECT_NEAR(DeltaAngle(0, dial.angle()), 0, 0.01f) << "and comes back";
  }
  EXPECT_EQ(player.First<LifeController>().heartsLeft(), 3);
  EXPECT_FALSE(player.Find("wrong").shown());
}

TEST_F(RotateTest, ARightAnswerIsTickedBesideItsOwnQuestion) {
  Player& player = PlaySafe();
  const auto& safe = player.First<SafeItemController>();
  // A copy, so that it still holds the first question's picture when the next one replaces it.
  const Sprite asked = safe.mathImage->sprite;
  Dial(player, 90);
  player.Wait(0.6f);
  ASSERT_TRUE(player.Find("right").shown());
  EXPECT_EQ(safe.mathImage->sprite, asked);
  player.Wait(1);
  EXPECT_FALSE(player.Find("right").shown());
  EXPECT_NE(safe.mathImage->sprite, asked) << "then the next question comes up";
  Dial(player, 360);
  player.Wait(0.6f);
  EXPECT_TRUE(safe.isCheck);
}

TEST_F(RotateTest, TheSafeDialFollowsOneFingerUntilItLifts) {
  Player& player = PlaySafe();
  const Object& dial = player.Find("dial");
  player.Press({0, -1}, 0);
  player.Press({1, 0}, 1);
  player.Step(5);
  EXPECT_NEAR(dial.angle(), 0, 0.01f) << "fingers at rest turn nothing";
  Wind(player, {0, 0}, 40, 1);
  EXPECT_NEAR(dial.angle(), 0, 0.01f);
  Wind(player, {0, 0}, 10, 0);
  EXPECT_NEAR(dial.angle(), 10, 0.01f);

  player.Release(0);
  // The dial is judged at 10 degrees although finger 1 still rests on it: only the finger that
  // turned it counts.
  player.Wait(1.5f);
  EXPECT_EQ(player.First<LifeController>().heartsLeft(), 2);
  player.Release(1);
  player.Wait(1);
  EXPECT_EQ(player.First<LifeController>().heartsLeft(), 2) << "one answer, one heart";

  player.Press({0, -1}, 1);
  Wind(player, {0, 0}, 90, 1);
  // The dial had been left at 10, and 90 more make 100.
  EXPECT_NEAR(dial.angle(), 100, 0.01f) << "a new touch takes the dial";
}

TEST_F(RotateTest, ATappedPieceIsJudgedAtTheStartAndAtEachRelease) {
  Player& player = PlayLevel("bath-pipes");
  const auto& straight = player.Find<BaseItemController>("pipes/b");
  // The flag is read before each tap, so the first round sees the state at the start. One tap
  // turns the straight pipe out of place, and the next makes it fit again.
  for (const bool solved : {true, false, true}) {
    EXPECT_EQ(straight.isCheck, solved);
    player.Tap("pipes/b");
  }
}

TEST_F(RotateTest, AStripGoesOnFromWhereItSnappedAndWrapsRound) {
  Player& player = PlayLevel("magic-cabinet");
  const auto& strip = player.Find<SlideSortItemController>("face");
  // Works out the drag that shifts uvRect.x by `share`. The minus is there because a drag to the
  // right lowers uvRect.x.
  const auto slide = [&](float share) {
    const Vec2 from = player.At("face");
    player.Drag(from, from - Vec2(share * Time::kFrameRate / strip.rotateSpeed, 0));
  };
  slide(-0.26f);
  EXPECT_TRUE(strip.isCheck);
  EXPECT_FLOAT_EQ(strip.image->uvRect.x, 0.07f);
  slide(-0.2f);
  EXPECT_FALSE(strip.isCheck);
  // Counted from the snapped 0.07, not from where the finger stopped: 0.07 - 0.2 is -0.13, which
  // wraps round to 0.87.
  EXPECT_NEAR(strip.image->uvRect.x, 0.87f, 0.005f);
}

TEST_F(RotateTest, ASlowDragMovesAStripAsFarAsTheFinger) {
  Player& player = PlayLevel("magic-cabinet");
  const auto& strip = player.Find<SlideSortItemController>("face");
  const float start = strip.image->uvRect.x;
  // Half a canvas unit a frame, each move below the least that counts.
  const Vec2 from = player.At("face");
  const float step = 60 / kCanvasPerWorld;  // world units
  player.Drag(from, from + Vec2(step, 0), 30);
  EXPECT_NEAR(start - strip.image->uvRect.x, step * strip.rotateSpeed / Time::kFrameRate, 0.005f);
  EXPECT_FALSE(strip.isCheck);

  // The strip keeps the 60 units it was moved before, so this drag brings it to 162 in all.
  player.Drag(from, from + Vec2(102 / kCanvasPerWorld, 0), 30);
  EXPECT_TRUE(strip.isCheck) << "slowly into place";
}

}  // namespace
}  // namespace fb
