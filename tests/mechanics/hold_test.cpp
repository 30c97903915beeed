/*
 * Drives items that react to a held finger, each time through a simulated player who presses for a
 * stated time, lets go and waits. State is read between those steps, so the durations are what the
 * tests turn on. Small scenes are written inline as YAML, and the last test only loads faulty
 * ones.
 */
#include "engine/render/image.h"
#include "runtime/base_item_controller.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::HasSubstr;

class HoldTest : public GameTest {};

TEST_F(HoldTest, TimeAddsUpOverTouchesAndTheItemThenFallsAway) {
  Player& player = PlayLevel("clingy-crabs");
  const auto& crab = player.Find<BaseItemController>("ear/crab");
  const Vec2 place = player.At("ear/crab");
  player.Hold(place, 0.6f);
  player.Wait(1);
  EXPECT_FALSE(crab.isCheck);

  // 0.6 + 0.4 makes the full second, so this passes only if the first hold outlived the pause.
  player.Hold(place, 0.4f);
  EXPECT_TRUE(crab.isCheck);
  EXPECT_EQ(crab.object().parent(), &player.Find("pinches"));
  player.Wait(2);
  EXPECT_FALSE(crab.object().shown());
}

TEST_F(HoldTest, ABarDrainsAsFastAsItFillsEitherWayRound) {
  for (int target : {1, 0}) {
    Player& player = PlayScene(R"(
      LevelController: {levelSteps: [{levelItems: [bar]}]}
      children:
        - {name: bar, size: 200, layer: Item, Shape: {}, BoxCollider: {},
           HoldLoadingItemController: {loadingImage: ., totalFillTime: 2, fillToTarget: )" +
                               std::to_string(target) + "}}");
    // The distance still to fill, so the same numbers serve for targets 1 and 0.
    const auto left = [&] { return std::abs(target - player.Find<Image>("bar").fillAmount); };
    EXPECT_EQ(left(), 1);
    player.Hold({0, 0}, 1);
    EXPECT_NEAR(left(), 0.5f, 0.02f);
    // At 1/2 per second, the hold left 0.5 and this half second gives back 0.25. The 0.75 left
    // then needs 1.5 s, hence 1.55 below.
    player.Wait(0.5f);
    EXPECT_NEAR(left(), 0.75f, 0.02f);
    player.Hold({0, 0}, 1.55f);
    EXPECT_TRUE(player.won());
  }
}

TEST_F(HoldTest, AProbeCountsOnlyOverATargetAndWinsWhenItsLastEffectEnds) {
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{levelItems: [area]}]}
    children:
      - {size: 100, layer: Target, BoxCollider: {}}
      - {name: probe, ScaleEffectController: {scaleTime: 1}}
      - name: area
        size: 600
        layer: Item
        BoxCollider: {}
        HoldShowItemController:
          {moveObject: probe, checkPos: probe, checkMask: Target, holdTime: [0.2], listPassStepEffects: [{ListEffect: [probe]}]})");
  // 200 is inside the area, which reaches 300 from the middle, but outside the target, which
  // reaches 50.
  player.Hold(Canvas(200, 0), 2);
  EXPECT_FALSE(player.won());

  // The step passes at 0.2 s and its effect runs 1 s, to about 1.2 s: still going at 0.8, over by
  // 1.3.
  player.Hold({0, 0}, 0.8f);  // on past the last step, and off before its effect ends
  EXPECT_FALSE(player.won());
  player.Wait(0.5f);
  EXPECT_TRUE(player.won());
}

TEST_F(HoldTest, HoldsThatCouldNotEndWellAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"HoldItemController: {}", "holdTime must not be empty"},
      {"HoldShowItemController: {moveObject: ., checkPos: ., checkMask: Target, holdTime: [1]}",
       "needs an effect that completes"},
      {R"(
        LevelController: {levelSteps: [{}]}
        children:
          - {CircleCollider: {radius: 9}, WinPosCheck: {}, HoldRemoveItemController: {holdTime: [1], winPosCheck: .}})",
       "needs a parent to come off"},
  };
  for (const auto& [yaml, fault] : cases) EXPECT_THAT(FaultsIn(yaml), HasSubstr(fault));
}

}  // namespace
}  // namespace fb
