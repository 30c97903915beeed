// Clicks that come too fast, together, or at the wrong moment.

#include "engine/scene/input.h"
#include "screens/popups/base_popup.h"
#include "screens/screens_fixture.h"
#include "support/witness.h"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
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

  /// From now on, and after a reload too, the touches that reach the level's field are written down.
  void WatchField() {
    Object& field = player->Find("field");
    if (!field.Get<Witness>()) field.Add<Witness>().calls = &fieldCalls_;
    player->Step();
  }
  std::string FieldCalls() { return std::exchange(fieldCalls_, {}); }
  /// What a finger at this point would land on.
  const Object* Under(Vec2 point) {
    return stage().scene().pointers().TargetAt(stage().scene().view().WorldToScreen(point));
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

 private:
  std::string fieldCalls_;
};

// Every popup over a level that is in play, and the buttons that open it, lie over the field, which takes
// any touch that reaches the level.
TEST_F(BadInputTest, ATouchThatAPopupTakesNeverReachesTheLevel) {
  constexpr int kExtra = -1;  ///< the extra level that the fourth offers
  struct Case {
    std::string popup;
    int level;
    std::function<void()> open;
    std::vector<std::string> buttons;  ///< tapped in turn; the last closes the popup
  };
  const Case cases[] = {
      {UI::Pause, 0, [&] { go->Click(UI::Gameplay, "pause"); }, {"sound", "vibrate", "resume"}},
      {UI::Hint, 0, [&] { go->Click(UI::Gameplay, "hint"); }, {"close"}},
      {UI::RewardAsk, 0, [&] { go->Click(UI::Gameplay, "skip"); }, {"no"}},
      {UI::AdBreak, 0, [&] { CanvasManager::Ins->OpenUI(UI::AdBreak); }, {"no"}},
      {UI::WifiPopup, 0, [&] { CanvasManager::Ins->OpenUI(UI::WifiPopup); }, {"close"}},
      {UI::NormalAsk, 0, [&] { CanvasManager::Ins->OpenUI(UI::NormalAsk); }, {"yes"}},
      {UI::Win, 0, [&] { WinLevel(); }, {"replay"}},
      {UI::Lose, 0, [&] { GameManager::Ins->OnLose(); }, {"replay"}},
      {UI::ExtraLevelPopup, 3, [&] { WinLevel(); }, {"yes"}},
      {UI::ExtraLose, kExtra, [&] { player->Wait(30); }, {"continue"}},
  };
  const Vec2 shade = Canvas(-300, 560), level = Canvas(-200, -300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    Save("NumHint", 1);
    Save("NumSkip", 0);
    Enter(c.level == kExtra ? 3 : c.level);
    if (c.level == kExtra) {
      WinLevel();
      go->Click(UI::ExtraLevelPopup, "yes");
    }
    WatchField();
    c.open();
    go->WaitFor(c.popup);
    // Meanwhile a second finger rests on the shade, and lifts only once the popup has gone.
    ASSERT_EQ(Under(shade), &go->Find(c.popup, "dim"));
    player->Press(shade, 1);
    for (const std::string& button : c.buttons) go->Click(c.popup, button);
    if (go->InAd()) CompleteHouseAd(*player);
    Rest();
    ASSERT_FALSE(stage().IsOpen(c.popup));
    WatchField();
    player->Release(1);
    EXPECT_EQ(FieldCalls(), "");

    player->Tap(level);
    EXPECT_EQ(FieldCalls(), "field<field-field>");
  }
}

TEST_F(BadInputTest, AButtonThatArrivesUnderAFingerIsNotClickedByIt) {
  Enter(3);
  WinLevel();
  go->Click(UI::ExtraLevelPopup, "yes");
  player->Wait(30);
  go->WaitFor(UI::ExtraLose);
  const Object& continueButton = go->Find(UI::ExtraLose, "continue");
  const Object& giveUp = go->Find(UI::ExtraLose, "give-up");
  player->Wait(2);
  const Vec2 continueSpot = Player::At(continueButton), giveUpSpot = Player::At(giveUp);
  go->Click(UI::ExtraLose, "replay");

  const auto pressAsItArrives = [&](const Object& button, Vec2 spot, const std::function<bool()>& moving) {
    player->WaitUntil([&] { return moving() && Under(spot) == &button; }, "the button", 40);
    player->Press(spot);
    player->WaitUntil([&] { return !moving(); }, "the button to settle");
    player->Step();
    player->Release();
    Rest();
  };
  const auto& popup = *CanvasManager::Ins->loaded().at(UI::ExtraLose);
  pressAsItArrives(continueButton, continueSpot, [&] { return static_cast<const BasePopup&>(popup).busy(); });
  pressAsItArrives(giveUp, giveUpSpot, [&] { return giveUp.parent()->scale().x != 1; });
  EXPECT_TRUE(stage().IsOpen(UI::ExtraLose));
  EXPECT_THAT(Asked("rewarded"), IsEmpty());
  EXPECT_THAT(Asked("interstitial"), ElementsAre("extra_level", "replay"));

  go->Click(UI::ExtraLose, "continue");
  EXPECT_THAT(Asked("rewarded"), ElementsAre("continue"));
}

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
