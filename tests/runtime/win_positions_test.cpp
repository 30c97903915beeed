/*
 * Loads an apple with a circle collider and one win position component, drives that component by
 * its own calls, such as AddStep or AddCheckTime, and checks when its collider stops or starts
 * accepting again. Make builds the object and lets one frame pass before it hands the component
 * over. The outcome is then read from the collider, the transform or the picture, in some tests
 * after a stretch of game time.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/image.h"
#include "runtime/win_positions/moving_positions.h"
#include "runtime/win_positions/slot_positions.h"
#include "support/bare_scene.h"

namespace fb {
namespace {

class WinPositionsTest : public BareSceneTest {
 protected:
  /// On an apple with a collider, which also has the keys in `more`.
  template <class T>
  T& Make(const std::string& fields, const std::string& more = {}) {
    // The doubled braces are fmt's escapes for single ones. With `more` left empty, the text ends
    // in a comma before its closing brace, and the loader has to take that.
    Object& object =
        Load(fmt::format("{{Image: {{sprite: red-apple@100}}, CircleCollider: {{}}, {}: {{{}}}, {}}}",
                         T::kTypeName, fields, more));
    Step();
    return *object.Get<T>();
  }
  static bool Accepts(const WinPosCheck& position) { return position.checkCollider->enabled(); }
};

TEST_F(WinPositionsTest, AMultiSlotFillsInOrderAndStaysClosed) {
  auto& slot = Make<MultiWinPosCheck>("winPos: [a, b], onComplete: .",
                                      "children: [{name: a}, {name: b}, {name: bell, hidden: true}],"
                                      "TurnOnOffEffectController: {targets: [bell]}");
  slot.AddStep();
  EXPECT_EQ(slot.GetTargetPos().name, "b");
  EXPECT_FALSE(Find("bell").shown());
  slot.AddStep();
  // The second step filled the last place, so taking one back must neither hide the bell nor open
  // the collider again.
  slot.RemoveStep();
  EXPECT_TRUE(Find("bell").shown());
  EXPECT_FALSE(Accepts(slot));
}

TEST_F(WinPositionsTest, RubbingAndCleaningCloseAtTheirThresholds) {
  auto& stain = Make<EraseWinPosCheck>("checkTime: 2, target: .");
  EXPECT_FALSE(stain.AddCheckTime(1));
  EXPECT_EQ(stain.target->color.a, 0.5f);
  // 1 + 1 only equals the checkTime of 2; the further 0.1 goes past it.
  EXPECT_FALSE(stain.AddCheckTime(1)) << "the time must be exceeded";
  EXPECT_TRUE(stain.AddCheckTime(0.1f));
  EXPECT_FALSE(Accepts(stain));

  // This one counts calls instead, and reaching the number is enough: the second of two closes it.
  auto& spot = Make<CleanWinPosCheck>("numNeed: 2");
  EXPECT_FALSE(spot.AddCheckTime());
  EXPECT_TRUE(spot.AddCheckTime());
  EXPECT_FALSE(Accepts(spot));
}

TEST_F(WinPositionsTest, ACollectedThingComesBackWithItsNewPictureAndSize) {
  auto& thing = Make<CollectItemWinPosCheck>("icon: ., curTrans: ., colliderType: Circle");
  thing.AddStep();
  EXPECT_FALSE(Accepts(thing) || thing.icon->enabled());
  thing.SetSprite({thing.icon->sprite.picture, {100, 60}}, 4);
  EXPECT_TRUE(Accepts(thing) && thing.icon->enabled());
  EXPECT_THAT(thing.checkCollider->bounds().size(), IsAt(Canvas(48, 48)));
}

TEST_F(WinPositionsTest, AnEffectSlotOpensAgainAfterItsTime) {
  auto& slot = Make<PlayEffectWinPosCheck>("effect: ., stopEffectTime: 1",
                                           "AutoRotateEffectController: {rotateSpeed: 90}");
  slot.AddStep();
  Wait(0.9f);
  EXPECT_FALSE(Accepts(slot));
  Wait(1);
  EXPECT_TRUE(Accepts(slot));
  // One second at 90 degrees per second. Had the effect run on through the whole 1.9 seconds, the
  // angle would be about 171.
  EXPECT_NEAR(slot.object().angle(), 90, 2);
}

TEST_F(WinPositionsTest, ATargetFallsAwayAfterEnoughHits) {
  auto& target =
      Make<RemoveWinPosCheck>("numRemove: 3, rb: ., washedScale: 0.5", "Rigidbody: {simulated: false}");
  target.AddStep();
  Wait(1);
  EXPECT_EQ(target.object().position().y, 0);
  // With three hits needed, the first two share the way from 1 to 0.5, a quarter each, and the
  // third sets off the fall.
  EXPECT_THAT(target.object().scale(), IsNear(Vec2(0.75f), 1e-4f)) << "a hit shows, and stays shown";
  target.AddStep();
  EXPECT_THAT(target.object().scale(), IsNear(Vec2(0.5f), 1e-4f));
  target.AddStep();
  Wait(3);
  EXPECT_FALSE(target.object().shown());
  EXPECT_NEAR(target.object().position().y, -6.6f, 0.11f);
}

TEST_F(WinPositionsTest, MovingTargetsKeepToTheirBordersAndAHitStopsARoamer) {
  auto& fly = Make<MoveWinPosCheck>(
      "targetImage: ., targetSprites: [red-apple, green-apple], xBorder: [-1, 1], yBorder: [-2, 2], "
      "moveSpeed: 3");
  auto& drop =
      Make<DropWinPosCheck>("xBorder: [-1, 1], yBorder: [-2, 1], randomY: [0, 1], speed: 3, startWayTime: 1");
  for (Object* object : {&fly.object(), &drop.object()}) {
    float way = 0;
    for (int frame = 0; frame < 1200; ++frame) {
      const Vec2 before = object->position();
      Step();
      way += distance(before, object->position());
      ASSERT_TRUE(Rect::Around({0, 0}, {2.3f, 4.3f}).Contains(object->position()));
    }
    // Without this, a target that stands still would pass the check of the borders.
    EXPECT_GT(way, 55);
  }
  fly.OnHit();
  const Vec2 hitAt = fly.object().position();
  Wait(1);
  EXPECT_EQ(fly.object().position(), hitAt);
  EXPECT_FALSE(Accepts(fly));
}

}  // namespace
}  // namespace fb
