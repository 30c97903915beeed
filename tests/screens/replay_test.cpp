// A lost extra level of several stages, played again by the lose popup's Replay, starts afresh.

#include "mechanics/arcade/catch_item_controller.h"
#include "mechanics/arcade/move_collect_item_controller.h"
#include "playtest/solution.h"
#include "runtime/level_controller.h"
#include "screens/screens_fixture.h"
#include "services/ads/ad_manager.h"

namespace fb {
namespace {

struct ReplayCase {
  const char* folder;
  /// Makes some headway on the second stage, which is showing, without finishing it.
  std::function<void(Player&)> getOn;
};

/// Stacks the first three fillings of the order, and lets go.
void StackThree(Player& player) {
  const auto& waiter = player.First<CatchItemController>();
  const Vec2 grip = waiter.object().position();
  player.Press(grip);
  player.WaitUntil(
      [&] {
        const WinPosCheck* next = nullptr;
        for (const WinPosCheck* item : player.All<WinPosCheck>()) {
          const bool lower = !next || item->object().position().y < next->object().position().y;
          if (item->posId == waiter.count() && item->enabled() && lower) next = item;
        }
        player.Move({next ? next->object().position().x : grip.x, grip.y});
        return waiter.count() == 3;
      },
      "three fillings stacked", 60);
  player.Release();
}

const ReplayCase kCases[] = {
    {"ExtraLevels/012-three-meals", StackThree},
    {"ExtraLevels/010-gold-rush", [](Player&) {}},
};

class ReplayTest : public ScreensTest {};

TEST_F(ReplayTest, AReplayAfterTheClockRanOutStartsFromTheFirstStage) {
  for (const ReplayCase& replay : kCases) {
    SCOPED_TRACE(replay.folder);
    Assets& assets = PlayAsExtraLevel(std::string("use: ") + replay.folder + "/scene");
    const playtest::Solution solution(assets, {.folder = replay.folder});

    solution.PlayUntilHandOver(*player, 1);
    ASSERT_EQ(GameManager::Ins->level()->step(), 1);
    replay.getOn(*player);
    // A second finger stays on the second stage's item through the loss, and an interstitial is due.
    player->Press(player->At(GameManager::Ins->level()->levelSteps[1].levelItems.front()->object()), 1);
    AdManager::Ins->UpdateInterTime(0, 60);
    player->WaitUntil([&] { return player->lost(); }, "the clock to run out", 200);
    go->Click(UIConfig::ExtraLose, "replay");
    ASSERT_TRUE(HouseAdIsUp());
    DismissHouseAd(*player);
    player->Release(1);
    Rest();

    const LevelController& level = *GameManager::Ins->level();
    EXPECT_EQ(level.step(), 0);
    EXPECT_EQ(player->Find<Text>("countdown").text, "2:30");
    EXPECT_TRUE(level.levelSteps[0].turnOnObject.front()->active());
    EXPECT_FALSE(level.levelSteps[1].turnOnObject.front()->active());
    for (const BaseItemController* item : player->All<BaseItemController>()) {
      EXPECT_FALSE(item->isCheck) << item->object().name;
    }
    for (const auto* catcher : level.object().GetAll<CatchItemController>()) EXPECT_EQ(catcher->count(), 0);
    for (const auto* picker : level.object().GetAll<MoveCollectItemController>())
      EXPECT_EQ(picker->count(), 0);

    // The first touch sets the clock going, and the level stays on its first stage.
    player->Tap(player->At(level.levelSteps[0].levelItems.front()->object()));
    player->Wait(5);
    EXPECT_EQ(level.step(), 0);
    EXPECT_NE(player->Find<Text>("countdown").text, "2:30");

    solution.Play(*player);
    player->WaitUntil([&] { return player->won(); }, "the win", 5);
  }
}

}  // namespace
}  // namespace fb
