#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/ad_bidder.h"
#include "platform/ad_network.h"
#include "platform/clock.h"
#include "services/ads/ads_settings.h"

namespace fb {

struct AttributionRecord;

namespace API::Ads {

/// The game's one way to ads. It starts the ad services, keeps an ad of each format loaded, paces them, and
/// opens the gate that remote configuration and analytics wait behind.
///
/// Each full-screen format has one pending callback, which a new request of that format replaces. Times are
/// scaled seconds unless they say otherwise, so a paused game brings no ad nearer.
class AdManager : public Component {
 public:
  static inline Ref<AdManager> Ins;

  /// The ad at start-up is the second network's interstitial rather than the app-open ad.
  bool useFirstOpenInter = false;
  AdsRemoteSetting androidSetting;
  AdsIdSetting androidIdSetting;
  AdsRemoteSetting iosSetting;
  AdsIdSetting iosIdSetting;
  bool isUseConfig = false;
  /// The remote key of the ad settings, and the start of the other keys that hold texts.
  std::string androidConfigKey = "test_android";
  std::string iosConfigKey = "test_ios";
  /// Without it there are no interstitials.
  bool isAutoLoadFull = false;

  AdsLogData LogData;
  /// The services gate.
  bool CanInitConfig = false;
  float bannerRefreshTime = 5;  ///< real seconds
  Event<const NativeAd&> OnNativeAdLoaded;

  bool CanShowAds() const { return true; }
  bool IsAdsInited() const { return isAdsInited; }
  const std::string& GetKey() const { return androidConfigKey; }

  // Interstitial. `location` names the placement for analytics.

  /// `callback` runs once, a frame after the ad has gone or after this call if none shows. With
  /// `checkWaitTime` the ad waits for its turn, and starts the wait for the next.
  void ShowFull(const std::string& location, Callback callback = {}, bool checkWaitTime = true);
  /// The pacing allows one now.
  bool CanShowFull() const;
  /// One is loaded.
  bool HaveShowFull() const;
  bool CanRequestFull() const { return CanShowAds(); }
  void UpdateInterTime(float startWait, float interval);
  void ResetShowFullTime() { lastTimeShowFull = now(); }

  // Rewarded ad.

  /// `callback` learns once whether the reward was earned: a frame after the ad, or inside this call if none
  /// is loaded.
  void ShowRewardedVideo(const std::string& location, std::function<void(bool)> callback);
  bool IsRewardVideoAvailable() const { return IsRewardVideoMediationAvailable(); }
  bool IsRewardVideoMediationAvailable() const;

  // Banners (0 is the standing one, 1 the one in levels) and the medium rectangle.

  void ShowBanner(bool collapsibleBanner, int bannerId);
  void HideBanner(bool collapsibleBanner, int bannerId);
  void HideAllBanner();
  void ChangeMediationBannerPos(BannerPos position, int bannerId);
  void UpdateBannerRefreshTime(float refreshTime) { bannerRefreshTime = refreshTime; }
  void ShowMREC();
  void HideMREC();
  void ChangeMRECPos(BannerPos pos);

  // The ad at start-up, and the app-open ad.

  /// No start-up ad may begin any more.
  bool ShowFirstOpen() const { return showFirstOpen; }
  void SetShowFirstOpen(bool value) { showFirstOpen = value; }
  /// The start-up ad is over, or none is coming.
  bool ShowedFirstOpen() const { return showedFirstOpen; }
  /// `callback` runs a frame after the ad, or inside this call if none can be shown.
  void ShowAppOpen(const std::string& pos, Callback callback = {});
  bool IsAOAOff() const { return isAOAOff; }
  bool IsAOAAdAvailable() const;

  // Native ads.

  const std::string& GetNativeAdsId() const { return curIdSetting.NATIVE_ID_NETWORK; }
  float GetNativeAdsReloadTime() const { return curSetting.NativeReloadTime; }
  /// Keeps loading ads for OnNativeAdLoaded. The cards load their own.
  void RequestNativeAd();

  void Validate(Checker& check) const override;
  void Awake() override;
  void Start() override;

  COMPONENT(AdManager, Component, useFirstOpenInter, androidSetting, androidIdSetting, iosSetting,
            iosIdSetting, isUseConfig, androidConfigKey, iosConfigKey, isAutoLoadFull)

 private:
  /// Analytics hears when an installation has seen this many interstitials, or earned this many rewards.
  static constexpr int kMilestone = 3;
  static constexpr char kNumInterShowed[] = "NumInterShowed";
  static constexpr char kNumRewardShowed[] = "NumRewardShowed";
  static constexpr int maxRetryCount = 3;

  // ad_manager.cpp
  void InitAds();
  void OnMediationReady();
  void OnNetworkReady();
  void InitAttribution();
  Routine WaitInitConfig();
  Routine WaitInitRemoveConfig();
  void OnConfigInitComplete();
  bool HasSdkKey() const { return !curIdSetting.SDK_KEY_MEDIATION.empty(); }
  /// Attaches the bidder's answer, good or bad, to the units, and then goes on.
  void BidFor(std::vector<std::string> unitIds, const BidRequest& request, Callback then);
  /// Counts one more failure in a row, and retries after 2, 4, 8 and at most 64 seconds.
  void RetryLater(std::string name, int& failures, Callback retry);
  /// Empties the slot and runs what it holds by then.
  Routine CompleteNextFrame(Callback AdManager::*slot);
  /// Counts and stores one more, up to the milestone; true on reaching it.
  static bool CountTowardMilestone(int& count, const char* key);
  static void OnAttributionChanged(const AttributionRecord* attribution);
  static void ReportRevenue(const AdInfo& info);

  // ad_manager_interstitial.cpp
  void RequestFull();
  void RequestMediationInter();
  void WaitLoadFull();
  void FinishFull();

  // ad_manager_rewarded.cpp
  void RequestRewardBasedVideo();
  void RequestMediationRewarded();
  void LoadRewarded();
  void FinishRewarded(bool earned);
  Routine CompleteRewarded(bool earned);

  // ad_manager_banners.cpp
  void RequestMediationBanner();
  void CreateMediationBanner(int bannerId);
  Routine LoadNewBanner(std::string unitId);
  /// None for an id that has no unit.
  const std::string* BannerUnit(int bannerId) const;
  void RequestMREC();
  void RequestMediationMREC();

  // ad_manager_second_network.cpp
  void RequestNetworkAppOpen();
  void OnAppOpenLoaded(std::shared_ptr<FullScreenAd> ad, const AdError& error);
  void FinishAppOpen();
  Routine CompleteMethodAOA() { return CompleteNextFrame(&AdManager::OnAOAClosed); }
  void OnAppStateChanged(bool foreground);
  void LoadInterstitialAd();
  void OnInterstitialAdLoaded(std::shared_ptr<FullScreenAd> ad, const AdError& error);
  void RegisterEventHandlers(FullScreenAd& ad);
  void ReportRevenueOf(NetworkAd& ad, std::string unitId);

  AdsRemoteSetting curSetting;
  AdsIdSetting curIdSetting;
  bool isAdsInited = false;
  float startGameTime = 0;

  int numInterShowed = 0;
  int curRetryFull = 0;
  float lastTimeShowFull = 0;
  bool firstShowFull = true;  ///< no paced interstitial has been shown yet
  Callback OnFullClosed;

  int numRewardShowed = 0;
  int currentRetryRewardedVideo = 0;
  bool triggerCompleteMethod = false;  ///< the request has not been answered yet
  std::function<void(bool)> OnCompleteMethod;

  bool bannerLoaded = false;
  int curRetryMrec = 0;

  bool showFirstOpen = false;
  bool showedFirstOpen = false;
  int curRetryFirstFullNetwork = 0;
  std::shared_ptr<FullScreenAd> _interstitialAd;

  int curRetryAOA = 0;
  bool isInitAOA = false;    ///< an app-open ad has been asked for
  bool isShowingAd = false;  ///< one is on screen
  bool isAOAOff = false;     ///< one has been closed
  /// Neither network gives an app-open ad a lifetime, so these stay unset; showing asks the ad itself.
  bool loadedAOA = false;
  DateTime _expireTime;
  std::shared_ptr<FullScreenAd> appOpenAd;
  Callback OnAOAClosed;

  std::shared_ptr<NativeAd> nativeAd;
};

}  // namespace API::Ads

using API::Ads::AdManager;

}  // namespace fb
