/*
 * Plays small drag-and-drop levels with simulated fingers and checks where items end up after a
 * right slot, a wrong slot or no slot. A test gets a Player from PlayLevel or PlayScene, drags
 * with it, lets game time pass through Wait or Step, and then reads positions, isCheck, hearts and
 * the sounds that are playing. The waits are part of what is tested, since an item needs time to
 * fly home and a check made too early would read a place on the way.
 */
#include "mechanics/drag_slots/fake_item_controller.h"
#include "mechanics/drag_slots/multi_sort_in_item_controller.h"
#include "mechanics/drag_slots/sort_in_item_controller.h"
#include "runtime/life_controller.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class SortInTest : public GameTest {};

TEST_F(SortInTest, AWrongSlotSendsTheItemHomeAndLiftingUnsolvesIt) {
  Player& player = PlayLevel("picnic");
  const auto& apple = player.Find<SortInItemController>("apple");
  const Vec2 home = player.At("apple");
  // A reference, so it follows the live colour, while own below is a copy taken before the flush.
  // If both were references, the last comparison would pass whatever the colour became.
  const Color& look = player.Find<Image>("apple").color;
  const Color own = look;

  player.Drag("apple", "cupcakePlate");
  EXPECT_THAT(SoundsPlaying(), Contains("wrong"));
  player.Wait(0.25f);
  EXPECT_THAT(player.At("apple"), Not(IsAt(home))) << "it says no where it was let go before it goes";
  EXPECT_LT(look.g, own.g * 0.7f) << "and flushes red, which reads without sound";
  player.Wait(0.75f);
  EXPECT_FALSE(apple.isCheck);
  EXPECT_THAT(player.At("apple"), IsAt(home));
  EXPECT_EQ(look, own) << "its own colour comes back exactly";

  // Let go off the plate's centre on purpose: the item must still come to rest exactly on the
  // centre.
  player.Drag(home, player.At("applePlate") + Canvas(30, 20));
  EXPECT_TRUE(apple.isCheck);
  EXPECT_THAT(player.At("apple"), IsAt(player.At("applePlate")));

  player.Drag(player.At("apple"), Canvas(0, 350));
  EXPECT_THAT(SoundsPlaying(), Not(Contains("wrong"))) << "let go over no slot, it only goes home";
  player.Wait(0.6f);
  EXPECT_FALSE(apple.isCheck);
  EXPECT_THAT(player.At("apple"), IsAt(home));
  player.Drag("apple", "applePlate");
  EXPECT_TRUE(apple.isCheck) << "lifting frees the slot";
}

TEST_F(SortInTest, ASecondFingerCannotCarryAPlacedItemOff) {
  Player& player = PlayLevel("picnic");
  player.Press(player.At("apple"), 1);
  player.Press(player.At("apple"), 0);
  // Both fingers hold the apple and both reach the plate. Finger 0 lifts there and places it;
  // finger 1 then moves on and lifts elsewhere, and the apple must not go along.
  player.Move(player.At("applePlate"), 0);
  player.Move(player.At("applePlate"), 1);
  player.Release(0);
  player.Move(Canvas(0, -450), 1);
  player.Release(1);
  EXPECT_TRUE(player.Find<SortInItemController>("apple").isCheck);
  EXPECT_THAT(player.At("apple"), IsAt(player.At("applePlate")));
}

TEST_F(SortInTest, AMultiSlotFillsInOrderAndThenRefuses) {
  Player& player = PlayScene(R"(
    templates:
      egg: {size: 100, layer: Item, BoxCollider: {}, MultiSortInItemController: {checkMask: Slot}}
    LevelController: {levelSteps: [{levelItems: [a, b, c]}]}
    children:
      - {size: 300, layer: Slot, BoxCollider: {}, MultiWinPosCheck: {winPos: [first, second]}}
      - {name: first, at: [-80, 0], angle: 20}
      - {name: second, at: [80, 0]}
      - {use: egg, name: a}
      - {use: egg, name: b, at: [0, -400]}
      - {use: egg, name: c, at: [200, -400]})");
  // Nobody dragged a: it stands where the slot is, so it takes the first place of winPos, angle
  // included. That leaves second for b, and c finds both places taken and flies home.
  EXPECT_THAT(player.At("a"), IsAt(player.At("first"))) << "it started on the slot";
  EXPECT_FLOAT_EQ(player.Find("a").angle(), 20);

  player.Drag(player.At("b"), {0, 0});
  player.Drag(player.At("c"), {0, 0});
  player.Wait(0.6f);
  EXPECT_THAT(player.At("b"), IsAt(player.At("second")));
  EXPECT_THAT(player.At("c"), IsAt(Canvas(200, -400)));
  EXPECT_FALSE(player.won());
}

TEST_F(SortInTest, ADecoyCostsOneHeartATouchAndItsSoundEndsWithTheLevel) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [decoy]}]}
    children:
      - {use: widgets/hearts, LifeController: {numHeart: 2}}
      - {size: 300, layer: Wrong, BoxCollider: {}}
      - name: decoy
        at: [0, -400]
        size: 100
        layer: Item
        BoxCollider: {}
        FakeItemController: {wrongLayerCheck: Wrong, lifeController: hearts, endTouchActionType: Stay,
                             holdSFX: hum-loop})");
  player.Press(player.At("decoy"));
  player.Glide({0, 0});
  // The decoy is held on the Wrong area for a whole second, yet one heart of two is gone: the cost
  // is for the touch, not for each frame of contact.
  player.Wait(1);
  EXPECT_EQ(player.First<LifeController>().heartsLeft(), 1);
  EXPECT_THAT(SoundsPlaying(), Contains("hum-loop"));
  player.Release();

  // Stay left the decoy on the Wrong area, so a new touch there costs the last heart. The finger
  // is not lifted afterwards, so it must be the loss that ends the sound.
  player.Press({0, 0});
  player.Step(3);
  EXPECT_TRUE(player.lost());
  EXPECT_THAT(SoundsPlaying(), Not(Contains("hum-loop")));
}

TEST_F(SortInTest, AHoldSoundEndsWhenItsObjectIsHiddenOrOnlyItsComponentIsSwitchedOff) {
  for (const bool hide : {true, false}) {
    Player& player = PlayScene(R"(
      LevelController: {levelSteps: [{levelItems: [decoy]}]}
      children:
        - {name: decoy, size: 100, layer: Item, BoxCollider: {}, FakeItemController: {holdSFX: hum-loop}})");
    player.Press(player.At("decoy"));
    player.Step();
    ASSERT_THAT(SoundsPlaying(), Contains("hum-loop"));
    auto& decoy = player.Find<FakeItemController>("decoy");
    // The finger is still down here, so the sound has to end through hiding or disabling alone,
    // without a release.
    hide ? decoy.object().Hide() : decoy.SetEnabled(false);
    player.Step(2);
    EXPECT_THAT(SoundsPlaying(), Not(Contains("hum-loop"))) << (hide ? "hidden" : "switched off");
    player.Release();
  }
}

TEST_F(SortInTest, AReleaseActionNeedsWhatItActsOn) {
  EXPECT_THAT(FaultsIn("SortInItemController: {checkMask: Slot, endTouchActionType: Drop}"),
              HasSubstr("test.yaml:1: SortInItemController: rigidbody must be set"));
}

}  // namespace
}  // namespace fb
