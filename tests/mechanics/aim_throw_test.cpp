/*
 * Plays the aiming and throwing levels through real touches and checks how a miss, a loss or a
 * wrong hit is undone. Most tests first hide or switch off whatever would interfere, then shoot,
 * wait for a condition and compare positions and counts with those read at the start. WaitUntil
 * asks its condition while the frames run, and some conditions use that to record what happens on
 * the way.
 */
#include "engine/render/graphic.h"
#include "mechanics/aim_throw/block_ball_item_controller.h"
#include "mechanics/aim_throw/target_move_item_controller.h"
#include "mechanics/aim_throw/throw_item_controller.h"
#include "mechanics/aim_throw/throw_knife_item_controller.h"
#include "runtime/input_controller.h"
#include "runtime/play_area.h"
#include "support/test_game.h"

namespace fb {
namespace {

class AimThrowTest : public GameTest {};

TEST_F(AimThrowTest, ALostBallBringsTheBricksBackEvenAfterALevelShot) {
  Player& player = PlayLevel("gumball-bounce");
  const auto& game = player.First<BlockBallItemController>();
  // Read before the shot, since the ball has to come back to this very spot.
  const Vec2 seat = player.At("ball");
  player.All<ShootingWinPos>().front()->numNeed = 1000;  // or the shot would clear the board
  player.Drag(seat, seat - Vec2(1, 0));
  // Without its paddle the ball is sure to be lost sooner or later. It is switched off after the
  // shot, and the loss is awaited only once a brick is gone, or there would be nothing to bring
  // back.
  player.Find<Collider>("paddle").SetEnabled(false);
  player.WaitUntil([&] { return player.All<ShootingWinPos>().size() < 9; }, "a brick going down");
  player.WaitUntil([&] { return !game.flying(); }, "the loss of the ball", 30);
  EXPECT_EQ(player.All<ShootingWinPos>().size(), 9u);
  EXPECT_THAT(player.At("ball"), IsAt(seat));
}

TEST_F(AimThrowTest, ThePuckNeverLeavesTheRink) {
  Player& player = PlayLevel("penguin-curling");
  // With the hole hidden no shot can win the level, so all thirty are played on one rink.
  player.Find("hole").Hide();
  const auto& puck = player.First<TargetMoveItemController>();
  for (int shot = 0; shot < 30; ++shot) {  // more would run into an ad break
    // Steps of 47 degrees go round the circle several times without repeating a direction: thirty
    // shots, thirty angles.
    player.Drag(Vec2(0), Direction(shot * 47.f));
    bool inside = true;
    player.WaitUntil(
        [&] {
          // Checked as the puck slides and not just where it stops, because a puck that left the
          // rink and came back would look fine at rest.
          inside = inside && kPlayArea.Contains(puck.object().position());
          return !puck.sliding();
        },
        "the puck to stop, shot " + std::to_string(shot));
    ASSERT_TRUE(inside) << shot;
  }
}

TEST_F(AimThrowTest, APenguinThatStopsShortGoesBackToTheSling) {
  Player& player = PlayLevel("penguin-curling");
  const auto& penguin = player.First<TargetMoveItemController>();
  const Vec2 sling = player.At("launcher");
  player.Drag(sling, sling - Canvas(0, 100));  // straight at the snow bank
  player.WaitUntil([&] { return distance(penguin.object().position(), sling) > 1; }, "the slide");
  float rested = 0;
  player.WaitUntil(
      [&] {
        // When sliding() turns false the penguin is already back at the sling, so where it got to
        // has to be noted along the way.
        rested = std::max(rested, distance(penguin.object().position(), sling));
        return !penguin.sliding();
      },
      "the penguin to stop and come back");
  EXPECT_GT(rested, 1.f);
  EXPECT_THAT(penguin.object().position(), IsAt(sling));
  player.Press(sling);
  player.Move(sling - Canvas(40, 60));
  // The arrow shows that the sling accepts a new aim, which the position alone would not prove.
  EXPECT_TRUE(player.Find("arrow").active()) << "aimed from the sling again";
  player.Release();
}

TEST_F(AimThrowTest, AFailedKnifeEndsTheThrowingAndOneWaitsAfterTheRestart) {
  Player& player = PlayLevel("candle-toss");
  player.Find("berry").Hide();
  // With the cake's effect stopped the candles land in the same place, so the second is bound to
  // meet the first. The berry is hidden so that nothing else can end the round.
  StopEffect(&player.Find<BaseGameplayEffectController>("cake"));
  // The finger stays down until play stops, so the failure has to end the throwing while the hand
  // is still held.
  player.Press(player.At("hand"));
  player.WaitUntil([] { return !InputController::Ins->IsPlaying(); }, "the second candle to meet the first");
  player.Release();
  player.Wait(3);
  EXPECT_TRUE(InputController::Ins->IsPlaying());
  EXPECT_EQ(player.Find<Text>("count").text, "0/6");
  // Neither the candles already thrown nor a second waiting one may be left over. The one that
  // remains must sit at the hand and under "candles", the parent it is thrown from.
  ASSERT_EQ(player.All<KnifeController>().size(), 1u);
  const Object& waiting = player.First<KnifeController>().object();
  EXPECT_THAT(waiting.position(), IsAt(player.At("hand")));
  EXPECT_EQ(waiting.parent(), &player.Find("candles"));
}

TEST_F(AimThrowTest, AKnifePlacedInThePoolIsHarmlessUntilItIsThrown) {
  // The placed knife lies at height 100, between the hand at -400 and the wall at 300, and on the
  // layer that checkMask looks for. With its collider on, a knife on its way to the wall could
  // meet it and fail.
  Player& player = PlayScene(R"(
    templates:
      knife: {size: [24, 120], layer: Wrong, BoxCollider: {},
              KnifeController: {moveSpeed: 14, checkCollider: ., wallMask: Wall, checkMask: Wrong, onTouchWall: Stay}}
    LevelController: {levelSteps: [{levelItems: [thrower]}]}
    children:
      - {name: hand, at: [0, -400]}
      - {name: wall, at: [0, 300], size: [400, 40], layer: Wall, BoxCollider: {}}
      - name: knives
        children:
          - {use: knife, name: spare, hidden: true}
          - {use: knife, name: placed, at: [0, 100]}
      - name: thrower
        layer: Item
        BoxCollider: {size: [960, 1680]}
        ThrowKnifeItemController:
          {gameType: NumKnife, numNeed: 1, knifePrefabs: spare, knives: [placed], knivesParent: knives,
           knivesStartPos: hand, timeBetweenKnife: 2})");
  // Asked before the first tap, as the collider must be off from the start.
  EXPECT_FALSE(player.Find<Collider>("placed").enabled());
  // The tap is far from the hand on purpose: the thrower's own collider of 960 by 1680 takes it.
  // One knife in the wall is enough to win, as numNeed is 1.
  player.Tap(Canvas(300, 0));
  player.Wait(1);
  EXPECT_TRUE(player.won());
}

TEST_F(AimThrowTest, KnivesThatMissReturnToThePool) {
  Player& player = PlayLevel("apple-darts");
  player.Find("bee").Hide();
  player.Hold(player.At("hand"), 15);
  // GetAll counts hidden darts too, so this is the size of the whole pool. Fifteen seconds of
  // throwing must reuse darts instead of adding new ones.
  EXPECT_LE(player.level().GetAll<KnifeController>().size(), 6u);
}

TEST_F(AimThrowTest, ADartThatMissesLeavesBeforeTheLineAtTheTop) {
  Player& player = PlayLevel("apple-darts");
  player.Find("bee").Hide();
  const Vec2 hand = player.At("hand");
  player.Press(hand);
  player.Glide(hand + Canvas(70, 0));  // between two apples
  // Lower than any dart can be, so the first active one replaces it.
  float highest = -99;
  for (int frame = 0; frame < 180; ++frame, player.Step()) {
    for (const KnifeController* dart : player.level().GetAll<KnifeController>()) {
      if (dart->object().active()) highest = std::max(highest, dart->object().position().y);
    }
  }
  player.Release();
  // The lower bound keeps the test honest: if the darts hit an apple or were never thrown, the
  // upper bound alone would pass.
  EXPECT_GT(highest, kPlayArea.max().y - 0.5f) << "darts were thrown past the apples";
  EXPECT_LE(highest, kPlayArea.max().y + 0.05f) << "but none flew on over the prompt and the buttons";
}

TEST_F(AimThrowTest, ADartThatMeetsTheBeeShowsItAndTheBranchStartsOverWhereItBegan) {
  Player& player = PlayLevel("apple-darts");
  // The apple stands for the branch that carries it; its place is taken before anything has moved.
  const Vec2 start = player.At("branch/apples/apple3");
  const Vec2 hand = player.At("hand");
  player.Press(hand);
  player.Glide(hand + Canvas(70, 0));  // between two apples, so only the bee is in the way
  player.WaitUntil([] { return !InputController::Ins->IsPlaying(); }, "a dart to meet the bee", 20);
  player.Wait(0.3f);
  // Less green in the picture's colour means that it has been tinted. This is looked at soon after
  // the hit, before the restart.
  EXPECT_LT(player.Find<Graphic>("bee").color.g, 0.9f) << "the bee says no";
  player.Wait(1.5f);
  ASSERT_TRUE(InputController::Ins->IsPlaying());
  EXPECT_THAT(player.At("branch/apples/apple3"), IsAt(start));
  player.Release();
}

TEST_F(AimThrowTest, AMissPlaysItsClipAndTheOverlayAndCanBeTriedAgain) {
  Player& player = PlayLevel("seal-supper");
  const auto& toss = player.First<ThrowItemController>();
  const Vec2 hand = player.At("hand");
  // A swipe of 1 falls short and one of 5 goes too far, and each has its own clip on the main
  // track. The sob runs on track 1 above it and has to be gone before the next try.
  for (const auto& [swipe, clip] : {std::pair{1.f, "short"}, {5.f, "long"}}) {
    player.Drag(hand, hand + Vec2(0, swipe));
    EXPECT_EQ(toss.anim->CurrentClip(), clip);
    player.Wait(0.8f);
    EXPECT_EQ(toss.anim->CurrentClip(1), "sob");
    player.Wait(1);
    EXPECT_EQ(toss.anim->CurrentClip(1), "");
  }
  // Press and release are at the same point, so the swipe has no length. Measured from where the
  // earlier swipes began, it would count as 2.
  player.Tap(hand + Vec2(0, 2));
  EXPECT_EQ(toss.anim->CurrentClip(), "short") << "a tap is not measured against an earlier swipe";
}

}  // namespace
}  // namespace fb
