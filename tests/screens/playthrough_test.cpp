/*
 * Plays the shipped game from the first normal level to the last through its real screens,
 * dismissing ads and taking each extra level on offer. Every level is looked up in the shipped
 * catalogue, solved by its stored solution and followed to the win screen, whose buttons lead on
 * to the next.
 */
#include "playtest/solution.h"
#include "screens/screens_fixture.h"

namespace fb {
namespace {

using UI = UIConfig;

/// The game as it ships, from a fresh install.
class PlaythroughTest : public ScreensTest {
 protected:
  void Click(const char* screen, const char* button) {
    go->Click(screen, button);
    if (!go->InAd()) return;
    DismissHouseAd(*player);
    Rest();
  }

  // Asserts leave only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
  // The catalogue must have an entry for the type and index.
  void Win(GameType type, int index) {
    const auto level = std::ranges::find_if(
        catalogue, [=](const playtest::Level& entry) { return entry.type == type && entry.index == index; });
    SCOPED_TRACE(level->folder);
    ASSERT_EQ(GameManager::Ins->CurGameType(), type);
    ASSERT_EQ(GameManager::Ins->CurLevelIndex(), index);
    ASSERT_NO_THROW(playtest::Solution(ShippedAssets(), *level).Play(*player));
    go->WaitFor(UI::Win);
  }

  const std::vector<playtest::Level> catalogue = playtest::ReadCatalogue(ShippedAssets());
};

TEST_F(PlaythroughTest, EveryNormalLevelInTurnWithItsAdsAndOffers) {
  go.emplace(*(player = &Launch()));
  go->SlideToPlay();
  Click(UI::SelectLevel, "play");
  for (int index = 0; index < data().TotalLevelNum(); ++index) {
    ASSERT_NO_FATAL_FAILURE(Win(GameType::Normal, index));
    if (!stage().IsOpen(UI::ExtraLevelPopup)) {
      Click(UI::Win, "next");
      continue;
    }
    Click(UI::ExtraLevelPopup, "yes");
    ASSERT_NO_FATAL_FAILURE(Win(GameType::Extra, data().CurExtraLevel()));
    Click(UI::Win, "next");
    Click(UI::SelectLevelExtra, "back");
    // After the last level nothing is left to play, so the run ends on level select.
    if (index + 1 < data().TotalLevelNum()) Click(UI::SelectLevel, "play");
  }
  EXPECT_THAT(Showing(), testing::ElementsAre(UI::SelectLevel));
  EXPECT_EQ(data().CurTopLevel(), data().TotalLevelNum());
  EXPECT_GT(data().CurExtraLevel(), 0);
}

}  // namespace
}  // namespace fb
