/*
 * Drives the simulated ads as a player would, with touches and waiting, and checks what the game
 * gets back: callbacks, click counts, revenue lines and the state of its clock. Full screen and
 * rewarded ads hold the game until they are dismissed, whereas the banner shares the screen with
 * it.
 */
#include "support/house_ads.h"

#include "engine/widgets/pointers.h"
#include "services/services_fixture.h"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class HouseAdsTest : public ServicesTest {
 protected:
  Player& StartPicnic() {
    Player& player = Start();
    stage().StartLevel(playtest::FindLevel(ShippedAssets(), "picnic"));
    return player;
  }
};

TEST_F(HouseAdsTest, AFullScreenAdStopsTheGameAndTakesEveryTouch) {
  Player& player = StartPicnic();
  Time& time = stage().scene().time();
  const Vec2 apple = player.At("apple");
  int closes = 0;
  AdManager::Ins->ShowFull(
      "test", [&] { ++closes; }, false);
  // Read once the ad is up; the exact comparison further down works because a stopped clock adds
  // nothing at all, however many frames pass.
  const double stoppedAt = time.now;

  player.Press(apple);
  player.Glide(apple + Canvas(0, 200));
  EXPECT_THAT(player.At("apple"), IsAt(apple));
  player.Release();
  player.Tap("ad-screen/ad-link");
  player.Step();
  EXPECT_EQ(time.now, stoppedAt);
  EXPECT_EQ(AdManager::Ins->LogData.InterstitialClickNum, 1);

  DismissHouseAd(player);
  EXPECT_EQ(closes, 1);
  EXPECT_GT(time.now, stoppedAt);

  time.scale = 0;  // as a popup leaves it
  AdManager::Ins->ShowFull("test", {}, false);
  DismissHouseAd(player);
  // Closing the ad must bring back the scale found at its opening. Setting it to 1 would let the
  // game run on behind the popup.
  EXPECT_EQ(time.scale, 0);
}

TEST_F(HouseAdsTest, ARewardTakesThreeSecondsAndCanBeGivenUp) {
  Player& player = Start();
  std::vector<bool> answers;
  const auto ask = [&] {
    AdManager::Ins->ShowRewardedVideo("add_hint", [&](bool earned) { answers.push_back(earned); });
  };

  ask();
  // Just short of three seconds, so dismissing the ad answers false. The third request waits 3.1
  // seconds and earns the reward, though its answer comes only with the dismissal.
  player.Wait(2.7f);
  DismissHouseAd(player);
  ask();
  CompleteHouseAd(player);
  ask();
  player.Wait(3.1f);
  EXPECT_THAT(answers, SizeIs(2)) << "the game must not go on behind the ad";
  DismissHouseAd(player);
  EXPECT_THAT(answers, ElementsAre(false, true, true));
  EXPECT_EQ(Recorded("event", "ads_show_request_rewarded").at(2)["params"],
            Json({{"has_ads", "True"}, {"placement", "add_hint"}}));
}

TEST_F(HouseAdsTest, TheBannerFillsTheBottomStripAboveEverythingAndEarnsOnlyWhileShown) {
  // Must be set before the launch, which takes the screen size from the options.
  options.size = {720, 1600};
  Player& player = StartPicnic();
  const auto onBanner = [&](Vec2 screen) {
    const Object* target = stage().scene().pointers().TargetAt(screen);
    return target && target->IsWithin(player.Find("ad-banners"));
  };
  AdManager::Ins->HideAllBanner();
  const size_t earned = Recorded("revenue").size();
  // Longer than the default refresh time of 30 seconds, so a hidden banner that still refreshed
  // would add revenue here.
  player.Wait(40);
  EXPECT_FALSE(onBanner({360, 50}));
  EXPECT_THAT(Recorded("revenue"), SizeIs(earned));

  AdManager::Ins->ShowBanner(false, 0);
  // Covers the screen and takes touches, and is added after the banner, so the banner has to win
  // by its layer and not by being the newest object.
  Object& backdrop = stage().scene().root().AddChild("backdrop");
  backdrop.SetSize(Vec2(2000));
  backdrop.pointerTarget = true;
  player.Step(2);
  EXPECT_TRUE(onBanner({360, 50}));
  // Heights count from the bottom edge: 50 lies in the strip, 101 just above it.
  EXPECT_FALSE(onBanner({360, 101}));
  EXPECT_THAT(Recorded("revenue"), SizeIs(earned + 1));
  player.Tap("ad-banner");
  player.Step(2);
  EXPECT_THAT(Recorded("event", "clickbanner"), SizeIs(1));
}

}  // namespace
}  // namespace fb
