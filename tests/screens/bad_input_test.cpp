// Clicks that come too fast, together, or at the wrong moment.

#include "engine/scene/input.h"
#include "screens/screens_fixture.h"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using UI = UIConfig;

class BadInputTest : public ScreensTest {
 protected:
  /// A few quick clicks on one spot, whatever comes to be there.
  void Hammer(const Object& button, int clicks = 3) {
    const Vec2 spot = Player::At(button);
    for (int i = 0; i < clicks; ++i) player->Tap(spot);
    Rest();
  }

  /// Both fingers lift in the same frame, in this order.
  void ClickTogether(const std::string& screen, const std::string& first, const std::string& second) {
    go->WaitFor(screen);
    Scene& scene = stage().scene();
    for (const auto phase : {&Input::Press, &Input::Release}) {
      int finger = 0;
      for (const std::string& button : {first, second}) {
        (scene.input().*phase)(finger++, scene.view().WorldToScreen(Player::At(go->Find(screen, button))));
      }
      stage().Step();
    }
    Rest();
  }
};

TEST_F(BadInputTest, ADoubleClickActsOnce) {
  Save("NumSkip", 5);
  Save("NumHint", 5);
  OpenLevelSelect();
  Hammer(go->Find(UI::SelectLevel, "play"));
  Hammer(go->Find(UI::Gameplay, "hint"));
  Hammer(go->Find(UI::Hint, "close"));
  Hammer(go->Find(UI::Gameplay, "replay"));
  WinLevel();
  Hammer(go->Find(UI::Win, "next"));
  Hammer(go->Find(UI::Gameplay, "skip"));
  EXPECT_THAT(Started(), ElementsAre("Normal 0", "Normal 0", "Normal 1", "Normal 2"));
  EXPECT_EQ(data().NumHint(), 4);
  EXPECT_EQ(data().NumSkip(), 4);
}

TEST_F(BadInputTest, HammeringAnAdAwayNeitherPaysTwiceNorHitsTheButtonUnderIt) {
  Save("NumHint", 0);
  Enter(0);
  go->Click(UI::Gameplay, "hint");
  Hammer(go->Find(UI::RewardAsk, "watch"));
  player->Wait(3);
  Hammer(player->Find("ad-close"));
  EXPECT_EQ(data().NumHint(), 3);
  EXPECT_EQ(data().NumSkip(), 1);
}

TEST_F(BadInputTest, OfTwoButtonsAtOnceOnlyOneActs) {
  OpenLevelSelect();
  ClickTogether(UI::SelectLevel, "play", "challenge");
  ClickTogether(UI::Gameplay, "replay", "skip");
  ClickTogether(UI::Gameplay, "pause", "hint");
  EXPECT_THAT(Showing(), ElementsAre(UI::Gameplay, UI::Pause));
  // The way home is still waiting for its ad when the other button closes the popup.
  ClickTogether(UI::Pause, "home", "resume");
  EXPECT_THAT(Showing(), ElementsAre(UI::Gameplay));
  WinLevel();
  ClickTogether(UI::Win, "next", "replay");
  EXPECT_THAT(Started(), ElementsAre("Normal 0", "Normal 0", "Normal 1"));
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(BadInputTest, APopupIgnoresClicksUntilItHasArrived) {
  Enter(0);
  player->Tap("pause");
  player->Wait(0.25f);
  const Object& resume = go->Find(UI::Pause, "resume");
  ASSERT_TRUE(go->Reachable(resume));
  player->Hold(Player::At(resume), 0);
  Rest();
  EXPECT_TRUE(stage().IsOpen(UI::Pause));
}

TEST_F(BadInputTest, TimeRunsAgainOnlyOnceTheLastPopupHasGone) {
  Enter(0);
  go->Click(UI::Gameplay, "pause");
  CanvasManager::Ins->OpenUI(UI::AdBreak);
  go->Click(UI::AdBreak, "no");
  EXPECT_EQ(TimeScale(), 0);
  go->Click(UI::Pause, "resume");
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(BadInputTest, ALevelLostUnderThePausePopupLeavesNothingBehind) {
  Enter(0);
  go->Click(UI::Gameplay, "pause");
  GameManager::Ins->OnLose();
  go->Click(UI::Pause, "home");
  EXPECT_THAT(Showing(), ElementsAre(UI::SelectLevel));

  go->Click(UI::SelectLevel, "play");
  GameManager::Ins->OnLose();
  go->Click(UI::Lose, "replay");
  EXPECT_THAT(Started(), SizeIs(3));
}

}  // namespace
}  // namespace fb
