/*
 * Plays levels and small inline scenes with a scripted finger and checks what objects do when they
 * are pulled, let go or just tapped. A test notes where things stand, moves the finger, and
 * compares positions, sounds and visibility with what it noted. Two results are kept apart:
 * isCheck says that one item is solved, won() that the whole level is. Distances are written in
 * canvas units and turned into world units by Canvas(), so Canvas(6, 0).x converts a plain length.
 * Springs, falls and fades need the waits to finish.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/graphic.h"
#include "runtime/base_item_controller.h"
#include "runtime/play_area.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::Contains;
using testing::Not;

class DragPullTest : public GameTest {};

/// Presses on an object and moves by so many canvas units, without letting go.
void Pull(Player& player, const std::string& name, float x, float y) {
  // The start is read before the press, so the offset counts from where the object stood even if
  // the touch itself moves it.
  const Vec2 from = player.At(name);
  player.Press(from);
  player.Glide(from + Canvas(x, y));
}

TEST_F(DragPullTest, SlidersCountOnlyWhenLetGoLevelAndThenMeetHalfway) {
  Player& player = PlayLevel("basket-date");
  const Vec2 tom = player.At("tom");
  Pull(player, "tabby", 0, 100);
  EXPECT_THAT(player.At("tom"), IsAt(tom + Canvas(0, -100))) << "the partner goes the other way";
  // The same touch goes on to 400 above the start, past the height where the two are level. Only
  // the heights at the release may count.
  player.Glide(player.fingerPosition() + Canvas(0, 300));
  player.Release();
  EXPECT_FALSE(player.won()) << "they only passed each other";

  Pull(player, "tom", 0, 176);
  player.Release();
  EXPECT_NEAR(player.At("tom").y, player.At("tabby").y, 1e-3);
  player.Wait(1);
  EXPECT_FALSE(player.won()) << "the level goes on in the dark";

  player.Drag(player.At("cloud"), player.At("cloud") + Canvas(-400, 0));
  EXPECT_TRUE(player.won()) << "they are still counted level";
}

TEST_F(DragPullTest, LengthAddsUpOverTouchesButNotWhileResting) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [gum]}]}
    children:
      - name: gum
        size: 200
        layer: Item
        BoxCollider: {}
        Rigidbody: {}
        DragItemController: {beforeCheckAction: Scale, scaleWay: Y, maxScale: 3, winDragLength: 2, rigidbody: .,
                             collider: ., holdEffect: crumbs}
      - {use: effects/crumbs, ParticleSystem: {rate: 20}})");
  // 128 canvas units add a length of 1, half of winDragLength, so the Y scale must stand halfway
  // from 1 to maxScale, at 2. Two seconds of holding still must add nothing, and the release must
  // not undo the stretch.
  Pull(player, "gum", 128, 0);
  player.Wait(2);
  player.Release();
  player.Wait(1);
  EXPECT_THAT(player.Find("gum").scale(), IsAt({1, 2}));
  EXPECT_THAT(player.At("gum"), IsAt({0, 0}));
  EXPECT_FALSE(player.Find<ParticleSystem>("crumbs").isPlaying()) << "the hold ended";

  Pull(player, "gum", 140, 0);
  player.Release();
  player.Wait(0.5f);
  EXPECT_TRUE(player.won());
  EXPECT_LT(player.At("gum").y, -1);
}

TEST_F(DragPullTest, SoftLandingsAndMissesDoNotCount) {
  Player& player = PlayLevel("coconut-crack");
  // The drops share one level, so each picks the rock up from where the last one left it, and the
  // one that cracks the nut comes last. 160 above the nut is too soft, 260 to the side misses, 500
  // straight above counts.
  const auto dropFrom = [&](float x, float y) {
    player.Drag(player.At("rock"), player.At("nut") + Canvas(x, y));
    player.Wait(1);
    return player.Find("small/line").shown();
  };
  EXPECT_FALSE(dropFrom(0, 160));
  EXPECT_FALSE(dropFrom(-260, 500));
  EXPECT_THAT(player.At("rock"), IsAt(Canvas(-250, -400)));
  EXPECT_TRUE(dropFrom(0, 500));
}

TEST_F(DragPullTest, PickingUpTheWeightStopsAFallThatMissed) {
  // Held over the nut, or let go softly after holding it near, once it has missed and lies on the sand.
  for (const auto& [above, letGo] : {std::pair(60.f, false), std::pair(160.f, true)}) {
    Player& player = PlayLevel("coconut-crack");
    // This drop has the height that cracks the nut but misses it. If picking the rock up did not
    // end that fall, meeting the nut from 60 or 160 above would count as its landing.
    player.Drag(player.At("rock"), player.At("nut") + Canvas(-260, 500));
    player.Wait(1);
    player.Press(player.At("rock"));
    player.Glide(player.At("nut") + Canvas(0, above));
    player.Wait(1);
    if (letGo) {
      player.Release();
      player.Wait(1);
    }
    EXPECT_FALSE(player.Find("small/line").shown()) << above << " above the nut";
  }
}

TEST_F(DragPullTest, TheFlapMirrorsThePageInTheCreaseAndFoldsBackFlat) {
  Player& player = PlayLevel("birthday-calendar");
  const Object &sheet = player.Find("monday/sheet"), &flap = player.Find("monday/flap");
  const Vec2 middle = Player::At(sheet), grip = middle + Canvas(200, -220);

  for (const Vec2 pull : {Canvas(-250, 120), Canvas(-40, 300)}) {
    player.Press(grip);
    player.Glide(grip + pull);
    player.Step();
    const Vec2 across = Normalized(pull);
    // The crease runs halfway between the grip and the finger, at right angles to the pull, and
    // the flap's middle is the sheet's middle mirrored in it. For the pull (-40, 300), across is
    // about (-0.13, 0.99) and the halfway point is (180, -70) from the middle, so the dot product
    // is about -93 and the flap lies about (25, -185) from the middle.
    const Vec2 mirrored = middle + 2 * dot(grip + pull / 2.f - middle, across) * across;
    EXPECT_THAT(Player::At(sheet), IsAt(middle));
    EXPECT_THAT(Player::At(flap), IsAt(mirrored));
    EXPECT_THAT(player.Find("monday/crease").up(), IsAt(across));
    player.Release();

    // Nothing is waited for after the release, so this touch lands while the page is still folding
    // back. The 0.4 seconds also let the fold finish, so the next pull starts from a flat page.
    player.Press(grip);
    player.Move(grip + Canvas(-400, 400));
    player.Wait(0.4f);
    player.Release();
    EXPECT_FALSE(player.Find<BaseItemController>("monday").isCheck) << "that touch came as it folded back";
    EXPECT_FALSE(flap.shown());
    EXPECT_THAT(Player::At(sheet), IsAt(middle));
  }

  player.Tap(grip + Canvas(-30, 30));
  player.Step(3);
  EXPECT_FALSE(flap.shown()) << "a tap folds nothing";
}

TEST_F(DragPullTest, AStrokeNeedsTheHandleToHaveRisen) {
  Player& player = PlayLevel("pigs-might-fly");
  const auto needle = [&] { return player.Find("needle").angle(); };
  Pull(player, "handle", 0, -200);
  const Vec2 bottom = player.At("handle");
  // Each round takes the finger just 20 above the bottom and then 40 below it. So small a rise
  // must not arm a stroke, while the later rise of 100 does, and turns the needle by 48 degrees.
  for (int i = 0; i < 5; ++i) {
    player.Glide(bottom + Canvas(0, 20));
    player.Glide(bottom - Canvas(0, 40));
    player.Wait(0.3f);
  }
  EXPECT_NEAR(needle(), 72, 0.01);

  player.Glide(bottom + Canvas(0, 100));
  player.Glide(bottom);
  player.Wait(0.3f);
  EXPECT_NEAR(needle(), 24, 0.01);
}

TEST_F(DragPullTest, APulledPegGoesUpWithThePigOnItsRope) {
  Player& player = PlayLevel("pigs-might-fly");
  player.Press(player.At("handle"));
  for (int i = 0; i < 5; ++i) {
    player.Glide(player.At("pump") + Canvas(0, 450));
    player.Glide(player.At("pump") + Canvas(0, 280));
  }
  player.Release();
  player.Wait(0.6f);
  ASSERT_TRUE(player.Find("peg").shown());
  Pull(player, "peg", 0, 200);
  player.Release();
  const Object& peg = player.Find("peg");
  const float pulledTo = player.At(peg).y;
  // Comparing the vector from the peg to the tie, rather than either position, shows that the two
  // rise together: a peg left behind would stretch it.
  const auto rope = [&] { return player.At("tie") - player.At(peg); };
  const Vec2 taut = rope();
  player.Wait(0.5f);
  EXPECT_TRUE(peg.shown());
  EXPECT_GT(player.At(peg).y, pulledTo);
  EXPECT_THAT(rope(), IsNear(taut, Canvas(6, 0).x)) << "the peg hangs on its rope, as the pig bobs";
  player.Wait(3);
  EXPECT_TRUE(player.won());
  EXPECT_TRUE(peg.shown());
}

TEST_F(DragPullTest, AOneWayItemNeverGoesBackIsSilentWhenLetGoAndStopsOnceSolved) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [end]}]}
    children:
      - {name: end, size: 200, layer: Item, BoxCollider: {},
         MoveOneWayItemController: {moveWay: Down, distantNeed: 3.3, moveSFX: roll-loop}})");
  const Vec2 start = player.At("end");
  Pull(player, "end", 100, -300);
  EXPECT_THAT(SoundsPlaying(), Contains("roll-loop"));
  player.Glide(start);
  EXPECT_THAT(SoundsPlaying(), Not(Contains("roll-loop")));
  EXPECT_THAT(player.At("end"), IsAt(start + Canvas(0, -300)));

  player.Glide(start + Canvas(0, -330));
  player.Release();
  EXPECT_FALSE(player.won()) << "going to and fro adds nothing";
  EXPECT_THAT(SoundsPlaying(), Not(Contains("roll-loop")));

  // From 330 this asks for 580 in all, but the item stops at distantNeed: 3.3 at 128 canvas units
  // to one is about 422. The finger is still down when the sound is checked, so it is the solving
  // that ends it.
  Pull(player, "end", 0, -250);
  EXPECT_THAT(player.At("end"), IsNear(start + Canvas(0, -422), 0.15f)) << "it stops where it is solved";
  EXPECT_THAT(SoundsPlaying(), Not(Contains("roll-loop")));
  player.Release();
  EXPECT_TRUE(player.won());
}

TEST_F(DragPullTest, AnItemIsOutOnlyWhenAllOfItIs) {
  Player& player = PlayLevel("odd-soup");
  const auto& fly = player.Find<BaseItemController>("fly");
  player.Drag(player.At("fly"), player.At("soup") + Canvas(0, 270));
  EXPECT_FALSE(fly.isCheck);
  // Fifty more from where the fly lies now takes it wholly out. The finger is still down, so the
  // item is solved without waiting for the release.
  Pull(player, "fly", 0, 50);
  EXPECT_TRUE(fly.isCheck);
}

TEST_F(DragPullTest, WhatIsTakenOutIsNeverLeftOverThePromptOrTheBanner) {
  Player& player = PlayLevel("odd-soup");
  for (const auto& [name, to] : {std::pair("fly", Canvas(0, 470)), std::pair("duck", Canvas(60, -620))}) {
    player.Drag(player.At(name), to);
    player.Wait(0.6f);
    const Object& thing = player.Find(name);
    EXPECT_TRUE(thing.Get<BaseItemController>()->isCheck) << name;
    const Vec2 half = Canvas(75, 75);
    EXPECT_TRUE(kPlayArea.Contains(thing.position() + half) && kPlayArea.Contains(thing.position() - half))
        << name;
  }
}

TEST_F(DragPullTest, AHairStretchesAllAlongAndSpringsBackUntilItBreaks) {
  Player& player = PlayLevel("chinny-chin");
  player.Wait(2);
  const Vec2 root = player.At("middle/root"), half = player.At("middle/b"), tip = player.At("middle/tip");
  Pull(player, "middle/tip", 0, -200);
  player.Wait(1);
  // A tip pulled down 200 takes this point down 100, so the stretch is shared out along the hair
  // while the root holds.
  EXPECT_THAT(player.At("middle/b"), IsNear(half + Canvas(0, -100), 0.4f));
  EXPECT_THAT(player.At("middle/root"), IsAt(root));
  player.Release();
  player.Wait(3);
  EXPECT_THAT(player.At("middle/tip"), IsNear(tip, 0.15f));

  Pull(player, "middle/tip", 0, -300);
  EXPECT_LT(player.At("middle/root").y, root.y - 0.4f);
  player.Release();
  EXPECT_FALSE(player.Find("middle/hair").shown());
}

TEST_F(DragPullTest, AGroupGoesHomeUnlessItsProbeHasTouchedTheTarget) {
  Player& player = PlayLevel("sausage-string");
  Pull(player, "bell", 150, -150);
  player.Release();
  player.Wait(0.5f);
  const Vec2 hook = player.At("string/knot"), end = player.At("string/last");
  Pull(player, "string/last", 400, 200);
  EXPECT_GT(distance(player.At("string/knot"), hook), 1);
  // The vector end - hook is the shape at rest. A string carried as one stiff piece would keep it,
  // so it has to differ by more than 0.3.
  EXPECT_GT(distance(player.At("string/last") - player.At("string/knot"), end - hook), 0.3f)
      << "carried, the string swings rather than keeping its hanging shape";
  player.Release();
  player.Wait(8);
  EXPECT_THAT(player.At("string/knot"), IsAt(hook));
  EXPECT_THAT(player.At("string/last"), IsNear(end, 0.3f));

  player.Press(player.At("string/last"));
  player.Glide(player.At("bowl"));
  player.Wait(1.2f);  // carried, it swings, and settles into the bowl
  // The string is let go back at its old place, away from the bowl, and still wins: a touch made
  // while it is carried is remembered until the finger lifts.
  player.Glide(end);
  player.Release();
  EXPECT_TRUE(player.won());
}

TEST_F(DragPullTest, TakingOffIsMeasuredFromWhereTheItemStarted) {
  Player& player = PlayLevel("cookie-thief");
  for (const bool stillOn : {true, false}) {
    // Neither pull of 100 is enough alone. The second starts from where the hat was left, so it
    // ends 200 from the first place and takes the hat off.
    Pull(player, "hat", 100, 0);
    player.Release();
    player.Wait(1);
    EXPECT_EQ(player.Find("hat").shown(), stillOn);
  }
}

TEST_F(DragPullTest, WhatIsTakenOffFliesOnTheWayItWasPulledAndFadesBeforeItGoes) {
  Player& player = PlayLevel("cookie-thief");
  Object& hat = player.Find("hat");
  const auto& item = player.Find<BaseItemController>("hat");
  const auto alpha = [&hat] { return hat.GetAll<Graphic>().front()->color.a; };
  Pull(player, "hat", 0, -250);
  const Vec2 letGo = player.At(hat);
  player.Release();
  EXPECT_TRUE(item.isCheck) << "solved at once";
  player.Wait(0.2f);
  EXPECT_TRUE(hat.shown()) << "still in sight, on its way";
  EXPECT_LT(player.At(hat).y, (letGo + Canvas(0, -20)).y) << "on downwards, as it was pulled";
  EXPECT_NEAR(player.At(hat).x, letGo.x, Canvas(5, 0).x);
  EXPECT_LT(alpha(), 0.9f);
  EXPECT_GT(alpha(), 0.1f);
  player.Wait(0.4f);
  EXPECT_FALSE(hat.shown());
  EXPECT_TRUE(item.isCheck);
}

TEST_F(DragPullTest, ATapOnWhatOnlyADragTakesOffRocksItWhereItIs) {
  Player& player = PlayLevel("cookie-thief");
  const Object& hat = player.Find("hat");
  const Vec2 place = player.At(hat);
  const float upright = hat.localAngle();
  player.Tap(hat);
  // Plain to see: a good turn, and still rocking well after the finger is up.
  float rocked = 0, rockedLate = 0;
  for (int frame = 0; frame < 45; ++frame) {
    player.Step();
    // The turn is measured the shorter way round, so that passing zero does not look huge: 350
    // degrees becomes 530, wraps to 170 and gives -10, which is 10 off.
    const float off = std::abs(WrapAngle(hat.localAngle() - upright + 180) - 180);
    rocked = std::max(rocked, off);
    if (frame >= 18) rockedLate = std::max(rockedLate, off);
  }
  EXPECT_GE(rocked, 12.f);
  EXPECT_GT(rockedLate, 4.f);
  EXPECT_NEAR(hat.localAngle(), upright, 1e-3f) << "and it settles as it was";
  EXPECT_THAT(player.At(hat), IsAt(place));
}

}  // namespace
}  // namespace fb
