#include <set>

#include "platform/desktop/house_ads/house_mediation.h"
#include "platform/desktop/house_ads/house_network.h"
#include "services/services_fixture.h"
#include "support/house_ads.h"
#include "ui/native_ads_controller.h"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum AdFormat;

/// Whole seconds from each moment to the next.
std::vector<int> Gaps(const std::vector<double>& times) {
  // Times of 0, 2 and 6 give {2, 4}. Rounding takes up the fraction of a second that frames add.
  // Fewer than two times give an empty list.
  std::vector<int> gaps;
  for (size_t i = 1; i < times.size(); ++i) gaps.push_back(RoundToInt(times[i] - times[i - 1]));
  return gaps;
}

/// Draws nothing: loads succeed or fail as told, and the test says how each showing goes.
struct ScriptedMediation : HouseMediation {
  using HouseMediation::HouseMediation;

  void Initialize(const std::string& key) override {
    // With a slow start nothing happens here, and the test raises onReady itself when it wants the
    // start to finish.
    if (!slowToStart) HouseMediation::Initialize(key);
  }
  void Load(AdFormat format, const std::string& unit) override {
    loadTimes[unit].push_back(Scene::Current().time().realNow);
    // `fill` is read when the mailbox runs, not when the load is asked for, so changing it in
    // between changes the answer to a load already under way.
    platform().mailbox.Post([=, this] {
      if (!fill) return events(format).loadFailed.Raise(unit, {"NoFill", "nothing"});
      // Marked ready before the event goes out, so a listener that asks IsReady at once is told
      // yes.
      ready.insert(unit);
      events(format).loaded.Raise({.unitId = unit});
    });
  }
  bool IsReady(const std::string& unit) const override { return ready.contains(unit); }
  void Show(AdFormat, const std::string& unit) override {
    // Showing uses the ad up, so the next one needs a new load. No event is raised from here.
    ready.erase(unit);
    ++shows[unit];
  }
  void Move(const std::string& unit, BannerPos position) override { positions[unit] = position; }

  bool slowToStart = false, fill = true;
  std::set<std::string> ready;
  std::map<std::string, std::vector<double>> loadTimes;
  std::map<std::string, int> shows;
  std::map<std::string, BannerPos> positions;
};

/// Loads, and then fails to open.
struct UnshowableAd : FullScreenAd, std::enable_shared_from_this<UnshowableAd> {
  bool CanShow() const override { return true; }
  void Show() override {
    // Holds the ad only weakly: if it has been let go before the mailbox runs, no failure is
    // reported.
    platform().mailbox.Post([self = weak_from_this()] {
      if (const auto ad = self.lock()) ad->onOpenFailed.Raise({"Broken", "no picture"});
    });
  }
};

// App-open and native loads go into one list of times, which is kept in game time, while the
// mediation's list uses the real clock. Here `fill` and `showable` are read at the moment of the
// request.
struct ScriptedNetwork : HouseNetwork {
  using HouseNetwork::HouseNetwork;

  void Initialize(Callback done) override {
    slowToStart ? void(started = std::move(done)) : HouseNetwork::Initialize(std::move(done));
  }
  /// Lets a slow start finish.
  void Start() { Call(std::exchange(started, nullptr)); }

  void LoadAppOpen(const std::string& unit, AdLoadHandler<FullScreenAd> done) override {
    loadTimes.push_back(Scene::Current().time().now);
    if (!fill) {
      Refuse(done);
    } else if (!showable) {
      platform().mailbox.Post([=] { done(std::make_shared<UnshowableAd>(), {}); });
    } else {
      HouseNetwork::LoadAppOpen(unit, done);
    }
    // Emptied before it is called, so a request made from inside the hook does not run it again.
    Call(std::exchange(afterAppOpenRequest, nullptr));
  }
  void LoadNative(const std::string& unit, AdLoadHandler<NativeAd> done) override {
    loadTimes.push_back(Scene::Current().time().now);
    fill ? HouseNetwork::LoadNative(unit, done) : Refuse(done);
  }
  void Refuse(auto done) {
    // A refusal is a null ad together with an error, and it too arrives through the mailbox.
    platform().mailbox.Post([=] { done(nullptr, {"NoFill", "nothing"}); });
  }

  bool fill = true, showable = true, slowToStart = false;
  Callback started;
  std::vector<double> loadTimes;
  Callback afterAppOpenRequest;  ///< runs once
};

class AdManagerTest : public ServicesTest {
 protected:
  // mediation() and network() cast to the scripted types without a check, which holds because
  // these are the objects installed here. They are new at each launch, so flags and counts do not
  // carry over from the one before.
  AdManagerTest() {
    AlsoPrepare([](Platform& platform) {
      platform.mediation = std::make_unique<ScriptedMediation>(platform.mailbox);
      platform.secondNetwork = std::make_unique<ScriptedNetwork>(platform.mailbox);
    });
  }

  static AdManager& ads() { return *AdManager::Ins; }
  static ScriptedMediation& mediation() { return static_cast<ScriptedMediation&>(*platform().mediation); }
  static ScriptedNetwork& network() { return static_cast<ScriptedNetwork&>(*platform().secondNetwork); }

  /// Asks for an interstitial, closes it if it shows, and tells whether it did.
  bool TryInterstitial(bool paced) {
    // Shows add up over the launch, so only a rise during this call means that this request was
    // granted.
    const int before = mediation().shows["interstitial"];
    int calls = 0;
    ads().ShowFull(
        "test", [&] { ++calls; }, paced);
    const bool shown = mediation().shows["interstitial"] > before;
    if (shown) {
      stage().Step(3);
      mediation().events(Interstitial).hidden.Raise({});
    }
    // The callback must wait for the next frame, shown or not, and then run exactly once. The two
    // further frames would catch a second call.
    EXPECT_EQ(calls, 0);
    stage().Step();
    EXPECT_EQ(calls, 1);
    stage().Step(2);
    EXPECT_EQ(calls, 1);
    return shown;
  }

  // Takes a reading of the game clock, not a length: at 89.8, asking for 90.1 waits 0.3 seconds.
  void WaitForGameTime(float seconds) { stage().Wait(seconds - stage().scene().time().now); }
};

TEST_F(AdManagerTest, InterstitialsKeepTheirDistanceInGameTime) {
  Start();
  WaitForGameTime(89.8f);
  EXPECT_FALSE(TryInterstitial(true));
  WaitForGameTime(90.1f);
  EXPECT_TRUE(TryInterstitial(true)) << "a refusal does not restart the wait";

  WaitForGameTime(120);
  EXPECT_TRUE(TryInterstitial(false));
  // The last paced ad came at about 90.1, so with 60 seconds between them the next is due at about
  // 150.1. The unpaced one at 120 would have put it off to 180, and the 100 seconds with the clock
  // stopped would have brought it forward if they counted.
  ads().UpdateInterTime(0, 60);
  stage().scene().time().scale = 0;
  stage().Wait(100);
  stage().scene().time().scale = 1;
  WaitForGameTime(149.9f);
  EXPECT_FALSE(TryInterstitial(true));
  WaitForGameTime(150.2f);
  EXPECT_TRUE(TryInterstitial(true)) << "nor does an unpaced ad";
}

TEST_F(AdManagerTest, WithoutFillInterstitialsBackOffAndRewardedAdsGiveUp) {
  Launch(options);
  mediation().fill = false;
  stage().Wait(195);
  std::vector<double>& loads = mediation().loadTimes["interstitial"];
  // The waits double from 2 up to a limit of 64. These seven add up to 190 seconds, which is why
  // 195 are waited: the next try would fall far outside.
  EXPECT_THAT(Gaps(loads), ElementsAre(2, 4, 8, 16, 32, 64, 64));
  EXPECT_THAT(Gaps(mediation().loadTimes["rectangle"]), ElementsAre(2, 4, 8, 16, 32, 64, 64));
  // The first load and three retries, after which no more are made.
  EXPECT_THAT(mediation().loadTimes["rewarded"], SizeIs(4));
  EXPECT_THAT(Gaps(mediation().loadTimes["banner"]), ElementsAre(5, 30, 30, 30, 30, 30, 30));
  EXPECT_FALSE(TryInterstitial(false));

  mediation().fill = true;
  std::vector<bool> answers;
  ads().ShowRewardedVideo("test", [&](bool earned) { answers.push_back(earned); });
  EXPECT_THAT(answers, ElementsAre(false));
  // The longest back-off is 64 seconds, so by the end the interstitial has been tried again with
  // fill on. The rewarded tries had stopped, so the ad that is now available comes from a load
  // begun since, and its arrival must not answer the old request again.
  stage().Wait(64);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_TRUE(ads().IsRewardVideoAvailable());

  mediation().fill = false;
  loads.clear();
  EXPECT_TRUE(TryInterstitial(false));
  stage().Wait(3);
  // A successful load resets the back-off: the failure after this showing is retried after 2
  // seconds, not 64.
  EXPECT_THAT(Gaps(loads), ElementsAre(2));
}

TEST_F(AdManagerTest, EveryEndOfARewardedAdAnswersOnceAndAFrameLater) {
  Start();
  AdEvents& on = mediation().events(Rewarded);
  // The reward alone decides the answer. It counts whether or not the ad is reported hidden
  // afterwards, and a close or a failure without it means false.
  const std::pair<Callback, bool> endings[] = {
      {[&] { on.hidden.Raise({}); }, false},
      {[&] {
         on.displayFailed.Raise("rewarded", {"Broken", "no picture"});
       },
       false},
      {[&] { on.rewardReceived.Raise({}), on.hidden.Raise({}); }, true},
      {[&] { on.rewardReceived.Raise({}); }, true},
  };
  std::vector<bool> answers;
  for (const auto& [end, earned] : endings) {
    answers.clear();
    ads().ShowRewardedVideo("test", [&](bool answer) { answers.push_back(answer); });
    stage().Step(5);
    end();
    EXPECT_THAT(answers, IsEmpty());
    stage().Step();
    EXPECT_THAT(answers, ElementsAre(earned));
    // A late close after the answer must change nothing. The frames that follow also let the next
    // ad load for the next round.
    on.hidden.Raise({});
    stage().Step(5);
    EXPECT_THAT(answers, ElementsAre(earned));
  }

  // A request that is refused at once is not answered again by the end of the one before.
  answers.clear();
  // This uses up the loaded ad, so the request two lines on finds none and gets its own false. The
  // reward raised in between belongs to the first request and must not reach the second callback.
  ads().ShowRewardedVideo("test", {});
  on.rewardReceived.Raise({});
  ads().ShowRewardedVideo("test", [&](bool answer) { answers.push_back(answer); });
  stage().Step(5);
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdManagerTest, AFailedInterstitialCallsBackAndTheCallbackMayAskForAnother) {
  Start();
  // The failed showing logs an error, which would otherwise fail the test. It is checked below
  // instead.
  stage().failOnError = false;
  int calls = 0;
  ads().ShowFull(
      "first", [&] { ads().ShowFull("second", [&] { ++calls; }); }, false);
  mediation().events(Interstitial).displayFailed.Raise("interstitial", {"Broken", "no picture"});
  stage().Step(5);
  // No event is raised for the second request, so its callback runs because it was turned down,
  // having found no ad ready yet.
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(stage().log().Lines(log::Level::Error), ElementsAre("no picture"));
  EXPECT_TRUE(ads().HaveShowFull());
}

TEST_F(AdManagerTest, OnlyTheThirdInterstitialOfAnInstallationIsReported) {
  // Two tries in each launch put the third ad into the second launch, so the reports total 0, 1
  // and 1. The stored count outlives a launch and stops at 3.
  for (const size_t reports : {0, 1, 1}) {
    Start();
    TryInterstitial(false);
    TryInterstitial(false);
    EXPECT_THAT(Recorded("event", "impdau_inter_passed"), SizeIs(reports));
  }
  EXPECT_EQ(platform().store->GetInt("NumInterShowed"), 3);
}

TEST_F(AdManagerTest, WithoutAnSdkKeyTheGameStartsAndHasNoAds) {
  SetRemoteValues(R"({"ads": {"IsUseAppOpenAd": true}})");
  Start({{"SDK_KEY_MEDIATION: house", "SDK_KEY_MEDIATION: ''"}});
  EXPECT_FALSE(ads().IsAdsInited());
  EXPECT_FALSE(HouseAdIsUp());
  // The helper also checks that the callback still comes, so a game without ads is not left
  // waiting for one.
  EXPECT_FALSE(TryInterstitial(false));
  EXPECT_THAT(Recorded("event", "ads_show_request_interstitial"), IsEmpty());
}

TEST_F(AdManagerTest, TheAttributionTokenStaysOutOfTheLog) {
  Start({{"IsUseDebug: false", "IsUseDebug: true"},
         {"ATTRIBUTION_APP_ID: house", "ATTRIBUTION_APP_ID: s3cret"}});
  // Shows that the line was written at all. Without it, the next check would pass on a log that
  // never mentions the id.
  EXPECT_TRUE(stage().log().Contains("Attribution Id "));
  EXPECT_FALSE(stage().log().Contains("s3cret"));
}

TEST_F(AdManagerTest, BannersShowOnlyWhenTheSettingsSayAndRefreshEitherWay) {
  for (const bool on : {false, true}) {
    SetRemoteValues(fmt::format(R"({{"ads": {{"IsShowBanner": {}}}}})", on));
    Start();  // the loading screen shows banner 0 as it goes
    ads().ShowBanner(false, 1);
    // Just over the 30 seconds between banner loads, so a second load must have been made, whether
    // or not the banner may be seen.
    stage().Wait(31);
    EXPECT_EQ(mediation().shows["banner"] + mediation().shows["level-banner"], on ? 2 : 0) << on;
    EXPECT_THAT(mediation().loadTimes["level-banner"], SizeIs(testing::Ge(2))) << on;
  }
}

TEST_F(AdManagerTest, ShortRemoteBannerListsAreFilledFromTheGamesOwn) {
  SetRemoteValues(R"({"ads": {"IsShowBanner": true, "BannerPos": [1]}})");
  // The hold on the start gives the test time to let the configuration in before onReady makes the
  // banners. The remote list has one position, so the second banner must take its place from the
  // game's own list.
  AlsoPrepare([](Platform&) { mediation().slowToStart = true; });
  Launch(options);
  ads().CanInitConfig = true;
  Settle();
  mediation().onReady.Raise();
  stage().Step(3);
  EXPECT_EQ(mediation().positions.at("banner"), BannerPos::TopCenter);
  EXPECT_EQ(mediation().positions.at("level-banner"), BannerPos::BottomCenter);
}

TEST(AdsRemoteSettingTest, ATimeLeftOutOrUnderASecondIsTheGamesOwn) {
  const AdsRemoteSetting own{.NativeReloadTime = 30, .StartWaitShowFull = 90, .TimeBetweenShowFull = 60};
  const auto times = [](const AdsRemoteSetting& setting) {
    return std::array{setting.NativeReloadTime, setting.StartWaitShowFull, setting.TimeBetweenShowFull};
  };
  for (const char* text :
       {"{}", R"({"NativeReloadTime": 0, "StartWaitShowFull": 0, "TimeBetweenShowFull": 0})",
        R"({"NativeReloadTime": -1, "StartWaitShowFull": -0.5, "TimeBetweenShowFull": -60})",
        R"({"NativeReloadTime": 0.001, "StartWaitShowFull": 0.5, "TimeBetweenShowFull": 0.999})"}) {
    // The limit is one second and includes it: 0.999 falls back to the game's own value, while the
    // 1 further down is kept.
    const auto setting = AdsRemoteSetting::FromJson(text, own);
    ASSERT_TRUE(setting) << text;
    EXPECT_THAT(times(*setting), ElementsAre(30, 90, 60)) << text;
  }
  const auto setting = AdsRemoteSetting::FromJson(
      R"({"NativeReloadTime": 1, "StartWaitShowFull": 2, "TimeBetweenShowFull": 3.5})", own);
  ASSERT_TRUE(setting);
  EXPECT_THAT(times(*setting), ElementsAre(1, 2, 3.5f));
}

TEST_F(AdManagerTest, ANativeCardKeepsTheGamesReloadTimeWhenTheRemoteTextHasNoneOrATinyOne) {
  for (const char* ads : {R"({"IsShowBanner": true})", R"({"NativeReloadTime": 0.001})"}) {
    SetRemoteValues(fmt::format(R"({{"ads": {}}})", ads));
    Start();
    // Forgets what the launch loaded, so only the card's requests count: at 0, 30 and 60 seconds
    // of the 65. A reload time of 0.001 taken as it stands would ask far more often.
    network().loadTimes.clear();
    stage().scene().Load("widgets/native-ad", stage().scene().root());
    stage().Wait(65);
    EXPECT_THAT(Gaps(network().loadTimes), ElementsAre(30, 30)) << ads;
  }
}

TEST(AdsRemoteSettingTest, MissingKeysKeepTheirDefaultsAndWrongTypesSpoilTheWhole) {
  const auto setting =
      AdsRemoteSetting::FromJson(R"({"NativeReloadTime": 1.5, "BannerColor": [1, 0], "New": 1})", {});
  ASSERT_TRUE(setting);
  EXPECT_EQ(setting->NativeReloadTime, 1.5f);
  EXPECT_THAT(setting->BannerColor, ElementsAre(BannerColor::NoColor, BannerColor::Black));
  EXPECT_TRUE(setting->IsRefocusShowAds);

  // One bad value rejects the whole text, so a caller never gets half of it. The last number is
  // 2^32 + 1, which would turn into the valid position 1 if it were cut to 32 bits before the
  // range check.
  for (const char* text :
       {"", "[]", "{", R"({"IsShowBanner": 1})", R"({"TimeBetweenShowFull": "9"})",
        R"({"NativeReloadTime": 1e300})", R"({"BannerPos": 7})", R"({"BannerPos": [9]})",
        R"({"BannerPos": [-1]})", R"({"BannerPos": [99]})", R"({"BannerPos": [4294967297]})"}) {
    EXPECT_FALSE(AdsRemoteSetting::FromJson(text, {})) << text;
  }
}

TEST_F(AdManagerTest, TheAppOpenAdComesFirstAndThenAtEachReturn) {
  SetRemoteValues(R"({"ads": {"IsUseAppOpenAd": true}})");
  Player& player = Launch(options);
  player.WaitUntil(HouseAdIsUp, "the first ad");
  EXPECT_TRUE(ads().ShowFirstOpen());
  EXPECT_FALSE(ads().ShowedFirstOpen());
  // A return while the ad is still up must not bring another. The totals of 2 below would show it.
  platform().onForegroundChange.Raise(true);
  DismissHouseAd(player);
  EXPECT_TRUE(ads().ShowedFirstOpen());
  player.Wait(1);
  platform().onForegroundChange.Raise(false);
  EXPECT_FALSE(HouseAdIsUp());

  platform().onForegroundChange.Raise(true);
  DismissHouseAd(player);
  EXPECT_EQ(ads().LogData.AOAShowNum, 2);
  ASSERT_THAT(Recorded("event", "ads_impression"), SizeIs(2));
  // The value starts as a float, and widening 0.004f to double does not give the double 0.004, so
  // the expected value is widened in the same way.
  EXPECT_EQ(Recorded("event", "ads_impression")[0]["params"], Json({{"ad_platform", "house_network"},
                                                                    {"ad_source", "house_network"},
                                                                    {"ad_unit_name", "app-open"},
                                                                    {"currency", "USD"},
                                                                    {"value", double{0.004f}},
                                                                    {"ad_format", "aoa"}}));
}

TEST_F(AdManagerTest, AReturnJustAsTheFirstAdClosesStillEndsTheLoading) {
  SetRemoteValues(R"({"ads": {"IsUseAppOpenAd": true}})");
  Player& player = Launch(options);
  player.WaitUntil(HouseAdIsUp, "the first ad");
  // The close asks for the next ad, a frame before it answers the loading screen.
  network().afterAppOpenRequest = [] { platform().onForegroundChange.Raise(true); };
  DismissHouseAd(player);
  // The hook is emptied when it runs, so this proves that the return did come during the close.
  EXPECT_FALSE(network().afterAppOpenRequest);
  EXPECT_TRUE(ads().ShowedFirstOpen());
  Settle();
}

TEST_F(AdManagerTest, TheFirstAdEndsTheLoadingWhateverTheNetworkDoesMeanwhile) {
  SetRemoteValues(R"({"ads": {"IsUseAppOpenAd": true}})");
  // Runs at each launch, so both cases begin with a network held back and no interstitial to take
  // the first ad's place.
  AlsoPrepare([](Platform&) {
    network().slowToStart = true;
    mediation().fill = false;
  });
  // Each begins when the game has just started, and the network has not.
  const std::pair<const char*, std::function<void(Player&)>> cases[] = {
      {"the network starts while the ad shows, and asks for another",
       [](Player& player) {
         player.WaitUntil(HouseAdIsUp, "the first ad");
         network().Start();
         player.Step(3);
         DismissHouseAd(player);
       }},
      {"the ad fails to open", [](Player&) { network().showable = false; }},
  };
  for (const auto& [name, script] : cases) {
    SCOPED_TRACE(name);
    script(Launch(options));
    Settle();
    EXPECT_TRUE(ads().ShowedFirstOpen());
    EXPECT_FALSE(HouseAdIsUp());
  }
}

TEST_F(AdManagerTest, TheFirstAdMayBeAnInterstitialWhichOpensTheGateEarly) {
  Player& player = LaunchEdited({{"IsUseAppOpenAd: false", "IsUseAppOpenAd: true"},
                                 {"isAutoLoadFull: true", "useFirstOpenInter: true"}},
                                options);
  player.WaitUntil(HouseAdIsUp, "the first ad", 0.5f);
  EXPECT_TRUE(ads().CanInitConfig);
  DismissHouseAd(player);
  EXPECT_TRUE(ads().ShowedFirstOpen());
  // The interstitial takes the place of the app-open ad but is not counted as one.
  EXPECT_EQ(ads().LogData.AOAShowNum, 0);
}

TEST_F(AdManagerTest, AnAppOpenAdThatComesLateWaitsForAReturn) {
  SetRemoteValues(R"({"ads": {"IsUseAppOpenAd": true}})");
  Launch(options);
  // Both are set to false: the ad fails to load, and the errors this logs are expected.
  stage().failOnError = network().fill = false;
  stage().Wait(10);
  ads().SetShowFirstOpen(true);
  network().fill = true;
  stage().Wait(60);
  // Tries fall at 0, 2, 6 and 14 seconds. Fill came back after 10, so the fourth succeeds and the
  // loads stop. By then the first opening is marked as over, so the ad is kept until the player
  // returns.
  EXPECT_THAT(Gaps(network().loadTimes), ElementsAre(2, 4, 8));
  EXPECT_FALSE(HouseAdIsUp());
  platform().onForegroundChange.Raise(true);
  EXPECT_TRUE(HouseAdIsUp());
}

TEST_F(AdManagerTest, ANativeCardKeepsToOneCycleAndRestsWhileHidden) {
  Start();
  network().fill = false;
  Object& object = *stage().scene().Load("widgets/native-ad", stage().scene().root());
  NativeAdsController& card = *object.Get<NativeAdsController>();
  int firstAds = 0;
  // Raised for the card's first ad only, so the count stays 1 through the later reloads.
  card.OnAdLoaded.Subscribe(&card, [&] { ++firstAds; });
  stage().Wait(1);
  EXPECT_FALSE(card.LoadedGroup->shown());
  network().fill = true;
  stage().Wait(30);
  EXPECT_TRUE(card.LoadedGroup->shown());
  const std::string firstHeadline = card.headLineText->text;

  // Hidden while an answer is on its way.
  stage().WaitUntil([] { return network().loadTimes.size() == 3; }, "a reload", 31);
  object.Hide();
  stage().Wait(50);
  // The answer that was under way is still taken in while the card is hidden. Only new requests
  // rest.
  EXPECT_NE(card.headLineText->text, firstHeadline);
  object.Show();
  stage().Wait(65);
  // Being hidden for 50 seconds stops the 30-second wait, which makes the gap of 80. Of the five
  // loads the first was refused, which leaves four that earn revenue.
  EXPECT_THAT(Gaps(network().loadTimes), ElementsAre(30, 30, 80, 30));
  EXPECT_EQ(firstAds, 1);
  EXPECT_THAT(Recorded("revenue"), SizeIs(4));
}

}  // namespace
}  // namespace fb
