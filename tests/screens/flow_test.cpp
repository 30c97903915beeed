// The ways from screen to screen, by the real buttons.

#include "platform/network_state.h"
#include "screens/popups/base_popup.h"
#include "screens/popups/win_popup_controller.h"
#include "screens/screens_fixture.h"
#include "services/sound_manager.h"
#include "services/vibrate_manager.h"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UI = UIConfig;

class FlowTest : public ScreensTest {
 protected:
  /// The count on a button of the gameplay panel, or "ad".
  std::string Badge(const std::string& button) {
    const Object& holder = go->Find(UI::Gameplay, button);
    // Exactly one of the two may show: the count while some are left, the ad badge once there are
    // none.
    EXPECT_NE(holder.Find("count")->shown(), holder.Find("ad-badge")->shown());
    return holder.Find("count")->shown() ? holder.Find("count")->Get<Text>()->text : "ad";
  }
  // Sits the ad through to its end, which is what earns a reward.
  void WatchAd() {
    CompleteHouseAd(*player);
    Rest();
  }
  // Leaves the ad early. A rewarded ad closed this way pays nothing, while after an interstitial
  // the game simply goes on.
  void CloseAd() {
    DismissHouseAd(*player);
    Rest();
  }
};

TEST_F(FlowTest, LoadingWaitsForTheStartUpAdToClose) {
  // The edit swaps one line of the shipped settings before the launch, so that the start-up ad is
  // on for this test alone.
  Player& watcher = LaunchEdited({{"IsUseAppOpenAd: false", "IsUseAppOpenAd: true"}}, options);
  watcher.Wait(10);
  EXPECT_THAT(Showing(), ElementsAre(UI::Loading));
  DismissHouseAd(watcher);
  watcher.Wait(2);
  EXPECT_THAT(Showing(), ElementsAre(UI::Home));
  EXPECT_TRUE(watcher.Find("ad-banner").active());
}

TEST_F(FlowTest, OnlyAWholeSlideLeavesTheHomeScreen) {
  LaunchGame();
  go->WaitFor(UI::Home);
  const Vec2 knob = player->At("knob");
  // 425 is just short of the whole way, so the knob must slide back to where it was.
  player->Drag(knob, knob + Canvas(425, 0));
  Rest();
  EXPECT_THAT(Showing(), ElementsAre(UI::Home));
  EXPECT_THAT(player->At("knob"), IsAt(knob));
  go->SlideToPlay();
  EXPECT_THAT(Showing(), ElementsAre(UI::SelectLevel));
}

TEST_F(FlowTest, HintsRunOutAndAWholeAdRefillsThem) {
  Enter(0);
  EXPECT_EQ(Badge("hint"), "1");
  // Opening the hint spends the only one at hand, so from here on the same button leads to the
  // question about an ad.
  go->Click(UI::Gameplay, "hint");
  EXPECT_EQ(go->Find(UI::Hint, "answer").Get<Image>()->sprite, data().GetLevelData(0).HintImage);
  EXPECT_EQ(TimeScale(), 0);
  go->Click(UI::Hint, "close");
  EXPECT_EQ(Badge("hint"), "ad");

  go->Click(UI::Gameplay, "hint");
  EXPECT_EQ(TextOf(UI::RewardAsk, "question"), "Watch Ads To Get 3 More Hint?");
  go->Click(UI::RewardAsk, "no");
  go->Click(UI::Gameplay, "hint");
  go->Click(UI::RewardAsk, "watch");
  CloseAd();
  EXPECT_EQ(Badge("hint"), "ad");

  go->Click(UI::Gameplay, "hint");
  go->Click(UI::RewardAsk, "watch");
  WatchAd();
  EXPECT_EQ(Badge("hint"), "3");
  // Both ads that were begun are noted, the abandoned one too; the "no" before them asked for
  // none.
  EXPECT_THAT(Asked("rewarded"), ElementsAre("add_hint", "add_hint"));
  EXPECT_THAT(Asked("interstitial"), IsEmpty());
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(FlowTest, ASkipPassesTheLevelAndAnAdRefillsThem) {
  Enter(0);
  go->Click(UI::Gameplay, "skip");
  // The one skip at hand is spent here, so the next click brings up the question instead.
  EXPECT_EQ(data().CurTopLevel(), 1);
  go->Click(UI::Gameplay, "skip");
  go->Click(UI::RewardAsk, "watch");
  WatchAd();
  EXPECT_EQ(Badge("skip"), "3");
  EXPECT_THAT(Asked("rewarded"), ElementsAre("add_skip"));
  // The ad only refills the skips. It does not pass level 1 as well, so no third start follows.
  EXPECT_THAT(Started(), ElementsAre("Normal 0", "Normal 1"));
}

TEST_F(FlowTest, AWinClearsTheBarAndAdsBeginAtTheirLevel) {
  Enter(1);
  const Vec2 hidden = player->At("win-text");
  WinLevel();
  EXPECT_FALSE(go->Find(UI::Gameplay, "pause").active());
  // The text waits above and comes down with the win; moving on has to put it back exactly.
  EXPECT_LT(player->At("win-text").y, hidden.y);
  go->Click(UI::Win, "next");
  EXPECT_TRUE(go->Reachable(go->Find(UI::Gameplay, "pause")));
  EXPECT_THAT(player->At("win-text"), IsAt(hidden));
  // Leaving level 1 asks for no interstitial, while both ways out of level 2 below do.
  EXPECT_THAT(Asked("interstitial"), IsEmpty());

  WinLevel();
  go->Click(UI::Win, "replay");
  CloseAd();
  WinLevel();
  go->Click(UI::Win, "home");
  CloseAd();
  EXPECT_THAT(Asked("interstitial"), ElementsAre("replay", "home"));
  EXPECT_THAT(Started(), ElementsAre("Normal 1", "Normal 2", "Normal 2"));
  EXPECT_THAT(Showing(), ElementsAre(UI::SelectLevel));
}

TEST_F(FlowTest, AnotherTryIsFreeAtFirstAndLaterCostsAWholeAd) {
  Enter(1);
  GameManager::Ins->OnLose();
  go->Click(UI::Lose, "replay");
  go->Click(UI::Gameplay, "skip");
  GameManager::Ins->OnLose();
  player->Wait(1.4f);
  // Giving up is held back at first: out of reach after 1.4 seconds, and clicked further down
  // after 2.
  EXPECT_FALSE(go->Reachable(go->Find(UI::Lose, "give-up")));
  go->Click(UI::Lose, "replay");
  CloseAd();
  // The ad was left early, so the level does not start again and the popup stays for another try.
  EXPECT_THAT(Showing(), ElementsAre(UI::Gameplay, UI::Lose));
  go->Click(UI::Lose, "replay");
  WatchAd();
  EXPECT_THAT(Started(), ElementsAre("Normal 1", "Normal 1", "Normal 2", "Normal 2"));

  GameManager::Ins->OnLose();
  player->Wait(2);
  go->Click(UI::Lose, "give-up");
  CloseAd();
  EXPECT_THAT(Asked("interstitial"), ElementsAre("lose_no_thanks"));
  EXPECT_THAT(Showing(), ElementsAre(UI::SelectLevel));
}

TEST_F(FlowTest, AnExtraLevelIsOfferedLostContinuedAndWon) {
  Enter(3);
  WinLevel();
  go->Click(UI::ExtraLevelPopup, "no");
  // Declining the offer leaves the win card below it open, with its own buttons in use.
  go->Click(UI::Win, "replay");
  CloseAd();
  WinLevel();
  go->Click(UI::ExtraLevelPopup, "yes");
  EXPECT_THAT(Showing(), ElementsAre(UI::Gameplay));

  // Long enough for the extra level's clock to run out.
  player->Wait(30);
  go->Click(UI::ExtraLose, "continue");
  WatchAd();
  // Continue puts time back on the clock, a little of which has passed by now. The level goes on
  // rather than starting over, which is why Extra 0 is listed only once below.
  EXPECT_EQ(player->Find<Text>("countdown").text, "0:29");
  WinLevel();
  go->Click(UI::Win, "next");
  CloseAd();
  EXPECT_THAT(Started(), ElementsAre("Normal 3", "Normal 3", "Extra 0"));
  EXPECT_THAT(Asked("interstitial"), ElementsAre("replay", "extra_level", "next"));
  EXPECT_THAT(Showing(), ElementsAre(UI::SelectLevelExtra));
}

TEST_F(FlowTest, TapsMeantForTheWinCardsReplayDoNotTakeTheOffer) {
  Enter(3);
  player->Tap("gem");
  player->WaitUntil([&] { return stage().IsOpen(UI::ExtraLevelPopup); }, "the offer");
  const Vec2 replay = player->At(go->Find(UI::Win, "replay"));
  // The taps begin as soon as the offer opens and go on through its arrival, all on the spot where
  // the card's replay button lies.
  for (int tap = 0; tap < 10; ++tap) {
    player->Tap(replay);
    player->Wait(0.1f);
  }
  Rest();
  EXPECT_THAT(Started(), ElementsAre("Normal 3"));
  EXPECT_THAT(Showing(), ElementsAre(UI::ExtraLevelPopup, UI::Gameplay, UI::Win));
}

TEST_F(FlowTest, TheWinCardShowsTheLevelsGiftAboveItsShade) {
  Enter(0);
  WinLevel();
  EXPECT_FALSE(go->Find(UI::Win, "gift").active());

  // A level made up for this test, since level 0 above has no gift: winning it gives two skips.
  PlayAsExtraLevel(R"(
LevelController: {levelSteps: [{levelItems: [gem]}], winGift: [{GiftType: Skip, GiftNum: 2}]}
children:
  - {size: 200, layer: Slot, BoxCollider: {}, WinPosCheck: {}}
  - {name: gem, size: 200, layer: Item, BoxCollider: {}, SortInItemController: {checkMask: Slot}}
)");
  WinLevel();
  EXPECT_TRUE(go->Find(UI::Win, "gift").active());
  EXPECT_EQ(TextOf(UI::Win, "gift-count"), "+2");
  const auto& card = *CanvasManager::Ins->loaded().at(UI::Win)->object().Get<WinPopupController>();
  // The second picture in the card's list belongs to the skip gift.
  EXPECT_EQ(go->Find(UI::Win, "gift-icon").Get<Image>()->sprite, card.giftSprites[1]);
}

TEST_F(FlowTest, AReplayOfALostExtraLevelWaitsItsTurnForAnInterstitial) {
  Enter(3);
  AdManager::Ins->UpdateInterTime(0, 60);
  WinLevel();
  go->Click(UI::ExtraLevelPopup, "yes");
  CloseAd();
  // The ad on entering starts the wait of 60 seconds. The first replay comes after 30 and goes
  // straight on; the second comes after 60 and has to sit through an ad.
  for (const bool due : {false, true}) {
    player->Wait(30);
    go->Click(UI::ExtraLose, "replay");
    EXPECT_EQ(HouseAdIsUp(), due);
    if (due) CloseAd();
    Rest();
    EXPECT_THAT(Showing(), ElementsAre(UI::Gameplay));
  }
  // A request is noted even when no ad was due, hence two replays for the one ad that showed.
  EXPECT_THAT(Asked("interstitial"), ElementsAre("extra_level", "replay", "replay"));
  EXPECT_THAT(Started(), ElementsAre("Normal 3", "Extra 0", "Extra 0", "Extra 0"));
}

TEST_F(FlowTest, AChallengeHasNoHelpEvenAsTheFirstLevelOfARun) {
  OpenLevelSelect();
  go->Click(UI::SelectLevel, "challenge");
  EXPECT_FALSE(go->Find(UI::Gameplay, "hint").active());
  EXPECT_FALSE(go->Find(UI::Gameplay, "skip").active());
  for (int level = 0; level < 2; ++level) {
    WinLevel();
    go->Click(UI::Win, "next");
  }
  // The second win led back to the level select. A normal level then has to bring back the buttons
  // that the challenge hid on the same panel.
  go->Click(UI::SelectLevel, "play");
  EXPECT_TRUE(go->Find(UI::Gameplay, "hint").active());
  EXPECT_THAT(Started(), ElementsAre("Challenge 0", "Challenge 1", "Normal 0"));
}

TEST_F(FlowTest, TheAdBreakComesBackUntilItsAdIsWatched) {
  SetRemote(R"(, "ad_break_show_level": 0, "ad_break_wait_time": 5)");
  // Two hints against the one skip of a fresh save: the break offers the kind that is short.
  Save("NumHint", 2);
  Enter(0);
  go->WaitFor(UI::AdBreak);
  EXPECT_EQ(TextOf(UI::AdBreak, "question"), "Watch Ads To Get 3 Skip?");
  go->Click(UI::AdBreak, "no");
  EXPECT_EQ(TimeScale(), 1);

  go->Click(UI::AdBreak, "yes");
  CloseAd();
  // An abandoned ad leaves the break open and time standing still, so Yes can be clicked again at
  // once.
  EXPECT_EQ(TimeScale(), 0);
  go->Click(UI::AdBreak, "yes");
  WatchAd();
  // Four times the wait of 5 seconds, so a break that still came back would show by now.
  player->Wait(20);
  EXPECT_EQ(Badge("skip"), "4");
  EXPECT_THAT(Showing(), ElementsAre(UI::Gameplay));
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(FlowTest, NoAdBreakOpensOnceTheLevelHasEnded) {
  SetRemote(R"(, "ad_break_show_level": 0, "ad_break_wait_time": 5)");
  Enter(0);
  go->WaitFor(UI::AdBreak);
  GameManager::Ins->OnLose();  // under the break, whose No then sets off the next
  go->Click(UI::AdBreak, "no");
  // Longer than the 5 seconds after which the next break would be due.
  player->Wait(6);
  EXPECT_THAT(Showing(), ElementsAre(UI::Gameplay, UI::Lose));
}

TEST_F(FlowTest, AnAdUnlocksThreeLevelsOrOneExtraLevel) {
  OpenLevelSelect(4);
  go->Click(go->LevelCard(UI::SelectLevel, 5));
  // A locked level is asked about with "unlock" in place of "watch".
  EXPECT_FALSE(go->Find(UI::RewardAsk, "watch").active());
  go->Click(UI::RewardAsk, "no");
  go->Click(go->LevelCard(UI::SelectLevel, 5));
  go->Click(UI::RewardAsk, "unlock");
  WatchAd();
  EXPECT_FALSE(go->LevelCard(UI::SelectLevel, 7).Find("lock")->shown());
  // The ad opened levels 5, 6 and 7, and no more.
  EXPECT_TRUE(go->LevelCard(UI::SelectLevel, 8).Find("lock")->shown());

  go->Click(UI::SelectLevel, "extra");
  go->Click(go->LevelCard(UI::SelectLevelExtra, 3));
  go->Click(UI::RewardAsk, "unlock");
  WatchAd();
  // The card clicked was 3, but extra levels open one at a time and in order, so it is 1 that
  // opens.
  EXPECT_EQ(data().CurExtraLevel(), 1);
  go->Click(go->LevelCard(UI::SelectLevelExtra, 1));
  EXPECT_THAT(Started(), ElementsAre("Extra 1"));
  // Here the "no" asks for an interstitial, which the same button did not do on level 0 in the
  // hints test.
  EXPECT_THAT(Asked("interstitial"), ElementsAre("no"));
  EXPECT_THAT(Asked("rewarded"), ElementsAre("unlock_level", "unlock_level_extra"));
}

TEST_F(FlowTest, WithoutANetworkEveryFifthLevelWaitsForTheNotice) {
  struct Offline : NetworkState {
    bool IsReachable() const override { return false; }
  };
  // Has to come before OpenLevelSelect, which launches the game with the platform prepared here.
  AlsoPrepare([](Platform& platform) { platform.network = std::make_unique<Offline>(); });
  OpenLevelSelect();
  data().NumLevelPlay = 5;
  go->Click(go->LevelCard(UI::SelectLevel, 0));
  EXPECT_THAT(Started(), IsEmpty());
  go->Click(UI::WifiPopup, "close");
  // Closing the notice starts the level that was held back, and the count begins again with it.
  EXPECT_EQ(data().NumLevelPlay, 1);

  // At 4, the first "next" still starts level 1 and brings the count to 5, so the second one meets
  // the notice.
  data().NumLevelPlay = 4;
  WinLevel();
  go->Click(UI::Win, "next");
  WinLevel();
  go->Click(UI::Win, "next");
  EXPECT_THAT(Started(), ElementsAre("Normal 0", "Normal 1"));
  go->Click(UI::WifiPopup, "close");
  EXPECT_THAT(Started(), ElementsAre("Normal 0", "Normal 1", "Normal 2"));
  EXPECT_THAT(Showing(), ElementsAre(UI::Gameplay));
}

TEST_F(FlowTest, ThePauseSwitchesShowWhatWasSaved) {
  const auto picture = [&](const char* button) { return go->Find(UI::Pause, button).Get<Image>()->sprite; };
  // With vibration saved as off and sound left on, the two buttons show both pictures at once,
  // which gives the test its samples of each.
  Save("IsVibrateOn", 0);
  Enter(0);
  go->Click(UI::Gameplay, "pause");
  const Sprite on = picture("sound"), off = picture("vibrate");
  EXPECT_NE(on, off);
  go->Click(UI::Pause, "sound");
  go->Click(UI::Pause, "vibrate");
  EXPECT_EQ(picture("sound"), off);
  EXPECT_EQ(picture("vibrate"), on);
  EXPECT_FALSE(SoundManager::Ins->IsSFXOn() || SoundManager::Ins->IsMusicOn());
  EXPECT_TRUE(VibrateManager::Ins->IsVibrateOn());
}

TEST_F(FlowTest, WithEveryLevelUnlockedPlayStartsTheLast) {
  Enter(32);
  // 32 lies beyond the last level, so the start is held at 29.
  EXPECT_THAT(Started(), ElementsAre("Normal 29"));
}

TEST_F(FlowTest, WithoutTheAdServiceEveryButtonGoesStraightOn) {
  SetRemote(R"(, "ad_break_show_level": 0, "ad_break_wait_time": 5)");
  Save("NumHint", 0);
  Enter(3);
  // Taken away only once the level is running, so every button below has to cope without the
  // service.
  AdManager::Ins->object().Destroy();
  go->Click(UI::AdBreak, "no");
  go->Click(UI::AdBreak, "yes");
  // The reward is paid at once, without an ad: 0 + 3 hints.
  EXPECT_EQ(Badge("hint"), "3");
  // The break comes back even after that reward and has to be closed before the level can be won.
  go->Click(UI::AdBreak, "no");
  WinLevel();
  go->Click(UI::ExtraLevelPopup, "yes");
  EXPECT_THAT(Started(), ElementsAre("Normal 3", "Extra 0"));
}

TEST_F(FlowTest, AQuestionAnswersOnceAndRefusesAParameterOfTheWrongType) {
  OpenLevelSelect();
  std::vector<bool> answers;
  const BasePopup::Answer note = [&](bool yes) { answers.push_back(yes); };
  for (const char* button : {"careful-yes", "no"}) {
    CanvasManager::Ins->OpenUI(UI::NormalAsk, {note, std::string("Sure?"), std::string("Well"), 1});
    go->Click(UI::NormalAsk, button);
  }
  // Two openings and two entries: each click called the answer exactly once.
  EXPECT_THAT(answers, ElementsAre(true, false));

  // A number stands where the answer function belongs. The popup must report it in the log,
  // counting parameters from 0, and not fail.
  CanvasManager::Ins->OpenUI(UI::NormalAsk, {42});
  EXPECT_THAT(stage().log().Lines(log::Level::Error), ElementsAre(testing::HasSubstr("parameter 0")));
}

}  // namespace
}  // namespace fb
