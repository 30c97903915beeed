/*
 * Loads small scenes from YAML and checks queries, contacts and joints by what a caller sees.
 * Canvas turns canvas units into world units, 128 to one. At joins the names found at a point in
 * the order of the answer, so one comparison covers both the hits and their order. Contacts reach
 * the tests through the hooks of Probe.
 */
#include "engine/physics/physics.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/probe.h"
#include "support/bare_scene.h"

namespace fb {
namespace {

class PhysicsTest : public BareSceneTest {
 protected:
  static std::string Names(const Hits& hits) {
    std::string names;
    for (const Collider* hit : hits) names += hit->object().name;
    return names;
  }
  std::string At(float x, float y, LayerMask layers = LayerMask::All()) {
    return Names(scene.physics().AtPoint(Canvas(x, y), layers));
  }
};

TEST_F(PhysicsTest, QueriesAnswerInCreationOrderAndSkipWhatIsSwitchedOff) {
  Load(R"(
    children:
      - {name: a, size: 100, BoxCollider: {isTrigger: true}}
      - {name: b, size: 100, layer: Item, CircleCollider: {}}
      - {name: c, size: 100, BoxCollider: {}, hidden: true}
      - {name: d, size: 100, BoxCollider: {enabled: false}}
      - {Rigidbody: {simulated: false}, children: [{name: e, size: 100, BoxCollider: {}}]})");
  // Puts a behind b in the tree; the answer must still be "ab", since a was made first.
  Find("a").SetAsLastSibling();
  EXPECT_EQ(At(0, 0), "ab");
  // This point is about 64 from the centre, outside b's circle of radius 50 but inside a's box.
  EXPECT_EQ(At(45, 45), "a");
  EXPECT_EQ(At(0, 0, LayerMask::Only(Find("b").layer)), "b");
  EXPECT_EQ(Names(scene.physics().Touching(Find<Collider>("a"), LayerMask::All())), "b");
  // The corner of a at (50, 50) is about 14 away, within the radius of 20; the edge of b is about
  // 35 away.
  EXPECT_EQ(Names(scene.physics().InCircle(Canvas(60, 60), 20 / kCanvasPerWorld, LayerMask::All())), "a");
  // The second pair can't be a far corner, as a box from y 100 up to 110 would miss both shapes,
  // whose tops are at 50. It is an extent around (0, 100).
  EXPECT_EQ(Names(scene.physics().InBox(Canvas(0, 100), Canvas(10, 110), LayerMask::All())), "ab");
}

TEST_F(PhysicsTest, AQuerySeesTheTransformAsItIsNow) {
  Object& parent = Load(R"(
    children:
      - {name: u, PolygonCollider: {points: [[0, 0], [90, 0], [90, 90], [60, 90], [60, 30], [30, 30], [30, 90], [0, 90]]}})");
  // The second point lies in the notch of the u, which a convex hull would fill.
  EXPECT_EQ(At(15, 60) + "," + At(45, 60), "u,");
  parent.SetPosition(Canvas(500, 0));
  parent.SetAngle(90);
  parent.SetScale({-2, 2});
  // The scale takes (15, 60) to (-30, 120), the turn to (-120, -30) and the move to (380, -30).
  // The notch at (45, 60) lands on (380, -90) in the same way.
  EXPECT_EQ(At(15, 60) + "," + At(380, -30) + "," + At(380, -90), ",u,");
}

TEST_F(PhysicsTest, ABodyLandsTellsOfItAndFallsOnOnceTheGroundIsHidden) {
  Load(R"(
    children:
      - {name: ground, at: [0, -200], size: [400, 40], BoxCollider: {}}
      - {name: mist, at: [0, -100], size: [400, 40], BoxCollider: {isTrigger: true}}
      - {name: ball, Rigidbody: {}, children: [{size: 60, CircleCollider: {}}]})");
  // The collider is on a child, so contacts must be told to the object that has the Rigidbody.
  Probe& ball = Find("ball").Add<Probe>();
  ball.enter = [&](Collider& other) { Note("hit-" + other.object().name)(); };
  ball.exit = [&](Collider& other) { Note("left-" + other.object().name)(); };
  Wait(2);
  // The ground's top is at -180 and the ball's radius is 30, so it rests at -150. It has fallen
  // through the mist, a trigger, without a note.
  EXPECT_THAT(ball.object().position(), IsNear(Canvas(0, -150), 0.03f));
  Find("ground").Hide();
  Wait(1);
  EXPECT_LT(ball.object().position().y, -4);
  EXPECT_EQ(Noted(), "hit-ground left-ground");
}

TEST_F(PhysicsTest, AContactHandlerMayDestroyAndMakeBodies) {
  Object& level = Load(R"(
    children:
      - {name: ground, at: [0, -100], size: [900, 40], BoxCollider: {}}
      - {name: ball, size: 60, Rigidbody: {}, CircleCollider: {}, repeat: {count: [3, 1], step: [200, 0]}})");
  int hits = 0;
  Find("ground").Add<Probe>().enter = [&](Collider& ball) {
    // Three balls fall at first and six hits add a copy each, which makes nine hits; afterwards
    // the ground alone is left.
    if (++hits <= 6) ball.object().Copy().SetY(0);
    ball.object().Destroy();
  };
  Wait(3);
  EXPECT_EQ(hits, 9);
  EXPECT_EQ(level.children().size(), 1);
}

TEST_F(PhysicsTest, JointsHoldUntilTheyAreSwitchedOffOrLoseTheirOtherBody) {
  Load(R"(
    children:
      - {name: plank, size: [200, 20], Rigidbody: {}, BoxCollider: {}, HingeJoint: {anchor: [-90, 0], limits: [-45, 45]}}
      - {name: hook, at: [0, 500], Rigidbody: {isKinematic: true}}
      - {name: bob, at: [128, 500], Rigidbody: {}, DistanceJoint: {connectedBody: hook}})");
  Object &plank = Find("plank"), &bob = Find("bob");
  Wait(1.2f);
  // Hinged at its left end, the plank drops to the limit of -45 degrees, which reads as 315.
  EXPECT_NEAR(plank.angle(), 315, 3);
  EXPECT_THAT(plank.ToWorld({-90, 0}), IsNear(Canvas(-90, 0), 0.02f));
  EXPECT_NEAR(distance(bob.position(), Canvas(0, 500)), 1, 0.02f);
  // The bob started level with the hook on its right, so being on the left shows that it swings
  // rather than hangs still.
  EXPECT_LT(bob.position().x, 0);

  // The two joints are undone in different ways, one switched off and the other robbed of its
  // connected body; both bodies must then fall freely.
  plank.Get<Joint>()->SetEnabled(false);
  Find("hook").Destroy();
  Wait(2);
  EXPECT_LT(plank.position().y, -5);
  EXPECT_LT(bob.position().y, -5);
}

}  // namespace
}  // namespace fb
