/*
 * Checks tools that a finger carries over targets, such as pens, cutters, sponges, a spray and a
 * magnet: what they count, when they count it and when they are done. Inline scenes give exact
 * distances and hold times, and whole levels show a tool at work with the objects around it. Move
 * jumps to a place at once while Glide travels there, so which one a test uses is part of what it
 * checks. A tool's isCheck and the level's won() are looked at separately, because a tool can be
 * finished while the finger is still down.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/image.h"
#include "mechanics/drag_tools/clean_item_manager.h"
#include "mechanics/drag_tools/delete_item_controller.h"
#include "mechanics/drag_tools/trim_item_controller.h"
#include "playtest/photographer.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class DragToolsTest : public GameTest {
 protected:
  /// A pen at the origin, with two target points to the right of it and a forbidden area to the left.
  Player& PlayPen(const std::string& fields) {
    // The fields are pasted in after a comma as the last settings of the controller, so they have
    // to be pairs in the same notation, or empty. The repeat is centred on its place, so the two
    // points stand at (200, 0) and (200, -200), which is where the tests aim their moves.
    return PlayScene(R"(
      LevelController: {levelSteps: [{levelItems: [pen]}]}
      children:
        - {use: props/rub-point, at: [200, -100], repeat: {count: [1, 2], step: [0, 200]}}
        - {at: [-200, 0], size: 100, layer: Wrong, BoxCollider: {}}
        - {name: warnings, RotateEffectController: {rotateSpeed: 60}}
        - {name: stroke, hidden: true, LineRenderer: {}}
        - name: pen
          size: 100
          layer: Item
          BoxCollider: {}
          DeleteItemController: {deleteLineRenderer: stroke, checkPos: ., checkMask: Target, totalNumPoint: 2, )" +
                     fields + "}");
  }

  /// A cutter at x -300 and a row of three wool pieces to the right of it, 150 apart, each with its own glow.
  Player& PlayTrim(float timeHold, int pieces) {
    // The argument pieces is how many cuts finish the cutter, not how many pieces are made. With a
    // radius of 50 and 150 between centres there are gaps of 50, so the narrow blade rests on one
    // piece at a time.
    return PlayScene(R"(
      templates:
        piece:
          layer: Target
          CircleCollider: {radius: 50, isTrigger: true}
          Rigidbody: {isKinematic: true, gravityScale: 0}
          HighLightWinPosCheck: {highLight: glow}
          children: [{name: glow}]
      LevelController: {levelSteps: [{levelItems: [cutter]}]}
      children:
        - {use: piece, name: a, at: [-150, 0]}
        - {use: piece, name: b, at: [0, 0]}
        - {use: piece, name: c, at: [150, 0]}
        - name: cutter
          at: [-300, 0]
          size: 100
          layer: Item
          BoxCollider: {}
          TrimItemController: {checkPos: ., checkMask: Target, circleCastRadius: 0.05, timeHold: )" +
                     std::to_string(timeHold) + ", totalNumPoint: " + std::to_string(pieces) + "}");
  }
};

TEST_F(DragToolsTest, AStrokeCountsEachPointOnceAndSpacesItsWarnings) {
  Player& player = PlayPen("wrongMask: Wrong, wrongEffect: warnings, waitCheckWrong: 0.5");
  player.Wait(0.5f);
  player.Press({0, 0});
  // Both visits to (200, 0) meet the same point. If each were counted, the two that the pen needs
  // would be reached here.
  for (Vec2 point : {Canvas(200, 0), Vec2(0), Canvas(200, 0)}) player.Move(point);
  EXPECT_FALSE(player.First<DeleteItemController>().isCheck);

  player.Move(Canvas(-200, 0));
  // With 0.5 seconds between warnings, 0.8 seconds on the forbidden area have room for two: one on
  // arrival and one half a second later.
  player.Wait(0.8f);
  EXPECT_NEAR(player.Find("warnings").angle(), 2, 0.01f) << "one degree for each";
  EXPECT_EQ(player.First<LineRenderer>().points.size(), 6) << "resting adds none";

  player.Move(Canvas(200, -200));
  EXPECT_FALSE(player.won());
  player.Release();
  EXPECT_TRUE(player.won());
}

TEST_F(DragToolsTest, AStrokeCountsThePointsThatItPassesBetweenTwoFrames) {
  Player& player = PlayPen("castRadius: 0.2");
  player.Press({0, 0});
  player.Move(Canvas(200, 150));
  // Each end of the jump lies 150 from the nearest point, so looking only at where the pen is in
  // each frame would find neither. The way between the frames has to be searched.
  player.Move(Canvas(200, -350));  // one jump over both points, as a quick flick can make
  EXPECT_TRUE(player.First<DeleteItemController>().isCheck);
}

TEST_F(DragToolsTest, AOneWayToolDrawsOnlyDownwards) {
  Player& player = PlayPen("isCheckWay: true, eraseCheckWay: Y, returnToStartPos: true");
  player.Press({0, 0});
  player.Move(Canvas(0, -300));
  // Going up ends the stroke and sends the pen back to its start, although the finger is now on
  // the lower point. The next move goes up as well, and only the last one, down to (200, 0), draws
  // a second line and meets the upper point.
  player.Move(Canvas(200, -200));
  EXPECT_THAT(player.At("pen"), IsAt(Vec2(0)));
  player.Move(Canvas(200, 100));
  player.Move(Canvas(200, 0));
  EXPECT_EQ(player.All<LineRenderer>().size(), 2);
  EXPECT_FALSE(player.First<DeleteItemController>().isCheck) << "the lower point was reached going up";
}

TEST_F(DragToolsTest, AFingerGoesOnDrawingAfterAnotherHasLifted) {
  Player& player = PlayPen("");
  player.Press({0, 0}, 0);
  player.Press({0, 0}, 1);
  player.Release(1);
  player.Move(Canvas(200, 0));
  player.Move(Canvas(200, -200));
  player.Release();
  EXPECT_TRUE(player.won());
}

TEST_F(DragToolsTest, AStrokeUncoversThePictureOnlyWhereItWent) {
  playtest::Photographer photographer;
  for (const auto& [level, tool] : {std::pair("scratch-card", "coin"), std::pair("steamy-window", "cloth")}) {
    Player& player = PlayLevel(level);
    const Bitmap before = photographer.Shoot(stage().scene());
    player.Drag(player.At(tool), Canvas(170, 100));
    player.Wait(1);
    const Bitmap after = photographer.Shoot(stage().scene());

    const auto blueChange = [&](int x, int y) {
      // Turns a place measured from the middle, with y upwards, into the index of its blue byte:
      // rows count from the top and each pixel has four bytes. In a picture 1000 wide and 2000
      // high, (170, -90) is row 1090, column 670, so the index is 4 * (1090 * 1000 + 670) + 2 =
      // 4362682. The place has to lie inside the picture.
      const int blue = 4 * ((after.size.y / 2 - y) * after.size.x + after.size.x / 2 + x) + 2;
      return std::abs(after.rgba[blue] - before.rgba[blue]);
    };
    EXPECT_GT(blueChange(170, -90), 40) << level;
    EXPECT_EQ(blueChange(-170, -90), 0) << level;
  }
}

TEST_F(DragToolsTest, TheScratchedCardLacksAPigThatHidesBehindTheTeapot) {
  Player& player = PlayLevel("scratch-card");
  player.Tap("pot");
  EXPECT_GT(player.Find("pot").scale().x, 1.05f) << "the teapot answers a tap";
  EXPECT_FALSE(player.Find("piglet").shown());

  // Rubbed row by row with the coin, as a player would.
  const Vec2 middle = player.At("prizes");
  player.Press(player.At("coin"));
  for (int row = -2; row <= 2; ++row) {
    // Even rows go from left to right and odd ones from right to left, from 180 below the middle
    // to 180 above, without lifting the coin. In C++ the remainder of -1 is -1, which is not zero
    // and so still counts as odd.
    player.Glide(middle + Canvas(row % 2 ? 260 : -260, 90 * row), 1200);
    player.Glide(middle + Canvas(row % 2 ? -260 : 260, 90 * row), 1200);
  }
  player.Release();
  player.WaitUntil([&] { return player.Find("piglet").shown(); }, "the piglet to peek out", 3);
  player.Wait(1);
  EXPECT_FALSE(player.won()) << "two pigs do not win";

  const Vec2 peeking = player.At("piglet");
  player.Drag(peeking, player.At("prizes") + Canvas(170, 90));
  player.Wait(1);
  EXPECT_THAT(player.At("piglet"), IsAt(peeking)) << "only its own square takes it";
  player.Drag("piglet", "square");
  player.WaitUntil([&] { return player.won(); }, "the win", 5);
}

TEST_F(DragToolsTest, TheEraserFadesATargetFromItsSecondFrameOnIt) {
  Player& player = PlayLevel("royal-portrait");
  const Image& doodle = player.Find<Image>("noughts");
  player.Press(player.At("scribble"));
  player.Step();
  player.Move(player.At("noughts"));
  // The move itself is the first frame on the doodle and must take nothing from it. The 0.3
  // seconds after it take half.
  EXPECT_EQ(doodle.color.a, 1);
  player.Wait(0.3f);
  EXPECT_NEAR(doodle.color.a, 0.5f, 0.01f);
  player.Release();
  EXPECT_FALSE(player.Find("rubber").shown());
}

TEST_F(DragToolsTest, AScrubCountsAPassOnlyWhenItComesOntoTheSpot) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [wash]}]}
    children:
      - {at: [0, 200], size: 200, layer: Slot, BoxCollider: {}, CleanWinPosCheck: {numNeed: 2}}
      - {name: lather}
      - {name: foam, hidden: true}
      - {name: wash, CleanItemPool: {itemPrefabs: [foam]}, CleanItemManager: {pool: ., steps: [{Tool: sponge}]}}
      - {use: props/sponge, with: {spots: 1}})");
  const Object& lather = player.Find("lather");
  player.Drag({0, 0}, Canvas(30, 0));
  EXPECT_TRUE(lather.children().empty());
  player.Wait(0.4f);

  player.Press({0, 0});
  // The spot reaches from 100 to 300 above the middle. Going up to 280 enters it once and the way
  // back only leaves it, so one pass of the two is counted. The last glide enters it again.
  player.Glide(Canvas(0, 280));
  player.Glide({0, 0});
  EXPECT_FALSE(player.Find<BaseItemController>("sponge").isCheck);
  player.Glide(Canvas(0, 200));
  player.Release();
  EXPECT_TRUE(player.won());
  EXPECT_THAT(lather.children(), Not(Contains(testing::Property(&Object::shown, true))));
}

TEST_F(DragToolsTest, TwoFingersOnAFinishedToolEndOnlyItsOwnStep) {
  Player& player = PlayLevel("pig-bath");
  player.Press(player.At("sponge"));
  for (const char* spot : {"cheek", "jowl", "ear", "brow"}) player.Glide(player.At(spot));
  player.Press(player.At("sponge"), 1);
  // Both lifts come from a sponge whose spots are all done. Between them they may end one step
  // only: the shower has to be active, and the manager not yet finished.
  player.Release(0);
  player.Release(1);
  EXPECT_TRUE(player.Find("shower").active());
  EXPECT_FALSE(player.First<CleanItemManager>().isCheck);
  EXPECT_THAT(SoundsPlaying(), Not(Contains("scrub-loop")));
}

TEST_F(DragToolsTest, TheSprayKeepsToItsHeightsAndNeedsTimeOnATarget) {
  Player& player = PlayLevel("muddy-tractor");
  const Rigidbody& mud = player.Find<Rigidbody>("d/mud");
  // The hose only works once the tap on the standpipe is on.
  player.Tap(player.At("valve"));
  player.WaitUntil([&] { return player.Find("hose").active(); }, "the hose");
  player.Press(player.At("hose"));
  player.Move(Canvas(-340, 380));
  EXPECT_THAT(player.At("hose"), IsAt(Vec2(Canvas(-340, 0).x, 0.6f)));

  // The jet lands away from the hose, so the hose is sent to the target less that offset. Nineteen
  // frames there are still too few, and the twentieth frees the mud.
  player.Move(player.At("d") - (player.At("jet") - player.At("hose")));
  player.Step(19);
  EXPECT_FALSE(mud.simulated);
  player.Step();
  EXPECT_TRUE(mud.simulated);
}

TEST_F(DragToolsTest, TheDryHoseSplutters) {
  Player& player = PlayLevel("muddy-tractor");
  const Object& nozzle = player.Find("dry/nozzle");
  const Vec2 still = player.At(nozzle);
  const auto sways = [&] {
    float most = 0;
    for (int frame = 0; frame < 15; ++frame) {
      player.Glide(player.fingerPosition() + Canvas(-12, 6), 9000);
      most = std::max(most, distance(player.At(nozzle), still));
    }
    return most;
  };
  player.Press(player.At("dry"));
  EXPECT_GT(sways(), Canvas(6, 0).x) << "at the touch";
  EXPECT_TRUE(player.Find<ParticleSystem>("dry/splutter").isPlaying());
  const ParticleSystem& drip = player.Find<ParticleSystem>("dry/drip");
  player.Wait(2);
  EXPECT_TRUE(drip.isPlaying()) << "all through the hold it drips";
  player.Release();
  player.Wait(1);
  EXPECT_THAT(player.At(nozzle), IsNear(still, Canvas(1, 0).x));
  EXPECT_FALSE(drip.isPlaying()) << "and stops when let go";
}

TEST_F(DragToolsTest, AHaulIgnoresTheFingerAndLandsItsCatchInTheBoat) {
  Player& player = PlayLevel("magnet-fishing");
  player.Press(player.At("magnet"));
  player.Move(player.At("key") + Canvas(0, 55));
  // The key is caught already and its haul has begun, so this move must not take the magnet to the
  // tin. That is why the tin is still shown later, and the key lies on the first place in the
  // hold.
  player.Move(player.At("tin") + Canvas(0, 55));
  EXPECT_THAT(SoundsPlaying(), Contains("hum-loop"));
  player.Release();
  EXPECT_THAT(SoundsPlaying(), Not(Contains("hum-loop")));

  player.Wait(0.6f);
  EXPECT_THAT(player.At("magnet"), Not(IsAt(player.At("surface")))) << "a haul is slow enough to follow";
  player.Wait(1);
  EXPECT_THAT(player.At("magnet"), IsAt(player.At("surface")));
  EXPECT_TRUE(player.Find("tin").shown());
  EXPECT_TRUE(player.Find("key").shown()) << "the catch lands in the boat and stays there";
  EXPECT_THAT(player.At("key"), IsAt(player.Find("hold").children()[0]->position()));
}

TEST_F(DragToolsTest, ACatchCountsWhenItLandsAndIsDoneOnlyWithTheToolLetGo) {
  for (bool letGoEarly : {true, false}) {
    Player& player = PlayLevel("fireflies");
    const Object& nextStep = player.Find("book");  // the lantern's light shows it
    player.Press(player.At("hoop"));
    for (const char* fly : {"a", "b", "c", "d", "e", "dozy"}) player.Move(player.At(fly));
    if (letGoEarly) player.Release();
    // The hoop has been over every fly, but they have not landed yet, so nothing may follow. Two
    // seconds later they are in the jar, and only the round with the finger up goes on to the next
    // step.
    EXPECT_FALSE(nextStep.shown());
    player.Wait(2);
    EXPECT_THAT(player.At("dozy"), IsAt(player.At("jar")));
    EXPECT_EQ(nextStep.shown(), letGoEarly);
  }
}

TEST_F(DragToolsTest, LeavingAPieceStartsItsTrimAgain) {
  Player& player = PlayTrim(0.35f, 3);
  const Rigidbody& wool = player.Find<Rigidbody>("a");
  const Object& glow = player.Find("a/glow");
  const Vec2 away = player.At("cutter"), piece = player.At("a");
  player.Press(away);
  // Two stays of 0.3 seconds would pass the 0.35 needed if they were added up, yet the wool must
  // hold. One unbroken stay of 0.45 then cuts it.
  for (int attempt = 0; attempt < 2; ++attempt) {
    player.Move(piece);
    player.Wait(0.3f);
    EXPECT_TRUE(glow.shown());
    player.Move(away);
    EXPECT_FALSE(glow.shown());
  }
  EXPECT_TRUE(wool.isKinematic);
  player.Move(piece);
  player.Wait(0.45f);
  EXPECT_FALSE(wool.isKinematic);
  EXPECT_FALSE(glow.shown()) << "it is still under the blade, but falling";
}

TEST_F(DragToolsTest, AQuickStrokeCutsEveryPieceThatItPassesOver) {
  // One frame takes the blade from before the first piece to past the last, as a flick does.
  Player& player = PlayTrim(0, 3);
  player.Press(player.At("cutter"));
  player.Move(Canvas(300, 0));
  for (const char* piece : {"a", "b", "c"}) EXPECT_FALSE(player.Find<Rigidbody>(piece).isKinematic) << piece;
  EXPECT_TRUE(player.First<TrimItemController>().isCheck);

  // With a hold to meet, passing quickly cuts nothing: time over a piece is what it was over it.
  Player& slow = PlayTrim(0.2f, 3);
  slow.Press(slow.At("cutter"));
  slow.Move(Canvas(300, 0));
  slow.Wait(0.5f);
  for (const char* piece : {"a", "b", "c"}) EXPECT_TRUE(slow.Find<Rigidbody>(piece).isKinematic) << piece;
}

TEST_F(DragToolsTest, ATrimmedPieceThatCannotFallCountsOnce) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [cutter]}]}
    children:
      - {at: [-200, 0], size: 100, layer: Target, BoxCollider: {}, HighLightWinPosCheck: {highLight: ../glow}}
      - {at: [200, 0], size: 100, layer: Target, BoxCollider: {}, HighLightWinPosCheck: {highLight: ../glow}}
      - {name: glow}
      - name: cutter
        size: 100
        layer: Item
        BoxCollider: {}
        TrimItemController: {checkPos: ., checkMask: Target, circleCastRadius: 0.05, timeHold: 0.2, totalNumPoint: 2})");
  const BaseItemController& cutter = player.Find<BaseItemController>("cutter");
  player.Press(player.At("cutter"));
  player.Move(Canvas(-200, 0));
  // One second is five times the hold. The target has no Rigidbody and stays under the blade, so
  // it would be counted again and again if a cut piece were not remembered. The second target
  // makes up the two.
  player.Wait(1);
  EXPECT_FALSE(cutter.isCheck);
  player.Move(Canvas(200, 0));
  player.Wait(0.3f);
  EXPECT_TRUE(cutter.isCheck);
}

TEST_F(DragToolsTest, ToolsRefuseDataThatTheyCouldNotUse) {
  // The pool has a single entry, so a spawnItemId of 1 lies past its end. The other case asks for
  // a move-out animation without giving a place to move to.
  EXPECT_THAT(FaultsIn(R"(
    CleanItemPool: {itemPrefabs: [.]}
    CleanItemManager: {pool: ., steps: [{Tool: tool}]}
    children:
      - name: tool
        DeleteToolController: {spawnItemId: 1, distantToSpawn: 1, checkLayerMask: Target, numNeed: 1, spawnPos: .,
                               itemParent: .., cleanItemPool: .., cleanItemManager: ..})"),
              HasSubstr("must be one of the pool's"));
  EXPECT_THAT(FaultsIn(R"(
    BoxCollider: {size: 10}
    TouchRemoveItemController: {numStep: 1, checkMask: Target, checkCollider: ., haveMoveOutAnim: true})"),
              HasSubstr("moveToPos must be set"));
}

}  // namespace
}  // namespace fb
