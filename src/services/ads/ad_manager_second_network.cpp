// AdManager: the app-open ad, the interstitial at start-up and the native loader.

#include "engine/log.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/log_event_manager.h"

namespace fb {

// Without an ad that can show, the callback runs at once and OnAOAClosed keeps what it held.
void AdManager::ShowAppOpen(const std::string& /*pos*/, Callback callback) {
  if (!appOpenAd || !appOpenAd->CanShow()) return Call(callback);
  // The slot may still hold the callback that the loading screen is waiting for.
  if (callback) OnAOAClosed = std::move(callback);
  // Set before Show, so that neither a return to the foreground nor the answer to another load can
  // interfere while the ad is up.
  isShowingAd = true;
  log::Debug("Showing app open ad.");
  appOpenAd->Show();
}

bool AdManager::IsAOAAdAvailable() const {
  return appOpenAd && loadedAOA && platform().clock->Now() < _expireTime;
}

void AdManager::RequestNetworkAppOpen() {
  // Set even if the request is then skipped, so that OnConfigInitComplete does not ask once more.
  isInitAOA = true;
  // Letting go of the ad on screen would lose its close, which the loading screen may be waiting for. Its
  // close asks for the next one anyway.
  if (isShowingAd) return;
  appOpenAd.reset();
  platform().secondNetwork->LoadAppOpen(curIdSetting.AOA_ID_NETWORK,
                                        WhileAlive(std::bind_front(&AdManager::OnAppOpenLoaded, this)));
}

// Handles each answer to an app-open request: a failure is retried with growing delays, and a
// success is kept, wired up and, if the start-up ad is still due, shown right away.
void AdManager::OnAppOpenLoaded(std::shared_ptr<FullScreenAd> ad, const AdError& error) {
  if (!ad) {
    log::Error("app open ad failed to load an ad with error : {}", error.ToString());
    isShowingAd = false;
    return RetryLater("RequestNetworkAppOpen", curRetryAOA, [this] { RequestNetworkAppOpen(); });
  }
  curRetryAOA = 0;
  // Start-up can ask twice. The second answer must not destroy the ad whose close is being waited for.
  if (isShowingAd) return;
  // This member keeps the ad alive after the function returns, until RequestNetworkAppOpen lets go
  // of it.
  appOpenAd = ad;
  ReportRevenueOf(*ad, curIdSetting.AOA_ID_NETWORK);
  // Each load brings a new ad object, so the handlers have to be subscribed anew for every one.
  ad->onClicked.Subscribe(this, [this] { ++LogData.AOAClickNum; });
  ad->onOpened.Subscribe(this, [this] {
    log::Debug("ShowAOA");
    ++LogData.AOAShowNum;
  });
  ad->onClosed.Subscribe(this, [this] {
    isAOAOff = true;
    FinishAppOpen();
  });
  ad->onOpenFailed.Subscribe(this, [this](const AdError& failure) {
    log::Debug("ShowAOAFailed {}", failure.ToString());
    FinishAppOpen();
  });

  // The start-up ad is shown at most once. It is skipped if the interstitial has that role, or if
  // showFirstOpen says that the moment has passed.
  if (useFirstOpenInter || showFirstOpen) return;
  ShowAppOpen("first_open", [this] { showedFirstOpen = true; });
  // Set as soon as the ad has been started, not when it ends. Later loads only stock up, and the
  // gate opens while the ad is still on screen; showedFirstOpen follows after the close.
  showFirstOpen = CanInitConfig = true;
}

// The flag has to be cleared first, because RequestNetworkAppOpen returns without loading while it
// is set. A failed opening comes here too, so the waiting callback runs either way.
void AdManager::FinishAppOpen() {
  isShowingAd = false;
  RequestNetworkAppOpen();
  StartRoutine(CompleteMethodAOA());
}

void AdManager::OnAppStateChanged(bool foreground) {
  log::Debug("App State changed to : {}", foreground ? "Foreground" : "Background");
  if (foreground && curSetting.IsRefocusShowAds && curSetting.IsUseAppOpenAd && !isShowingAd) {
    // Passes no callback, so one that is still waiting in the slot stays there.
    ShowAppOpen("app_unpause");
  }
}

void AdManager::LoadInterstitialAd() {
  _interstitialAd.reset();
  log::Debug("Loading the interstitial ad.");
  platform().secondNetwork->LoadInterstitial(
      curIdSetting.FIRST_FULL_ID_NETWORK,
      WhileAlive(std::bind_front(&AdManager::OnInterstitialAdLoaded, this)));
}

// The ad is stored and its handlers are subscribed before Show, since only its close or its
// failure to open sets showedFirstOpen. An ad that arrives after the start-up moment is kept but
// not shown.
void AdManager::OnInterstitialAdLoaded(std::shared_ptr<FullScreenAd> ad, const AdError& error) {
  if (!ad) {
    log::Error("interstitial ad failed to load an ad with error : {}", error.ToString());
    return RetryLater("LoadInterstitialAd", curRetryFirstFullNetwork, [this] { LoadInterstitialAd(); });
  }
  log::Debug("Interstitial ad loaded with response : {}", ad->responseInfo);
  _interstitialAd = ad;
  RegisterEventHandlers(*ad);
  if (showFirstOpen) return;
  ad->Show();
  showFirstOpen = CanInitConfig = true;
}

// Only the last two handlers change state, and both end the start-up wait. Without the one for a
// failed opening, whoever waits for ShowedFirstOpen would not be released.
void AdManager::RegisterEventHandlers(FullScreenAd& ad) {
  ad.onPaid.Subscribe(this, [](const AdValue& value) {
    log::Debug("Interstitial ad paid {0} {1}.", value.micros, value.currencyCode);
  });
  ad.onImpression.Subscribe(this, [] { log::Debug("Interstitial ad recorded an impression."); });
  ad.onClicked.Subscribe(this, [] { log::Debug("Interstitial ad was clicked."); });
  ad.onOpened.Subscribe(this, [] { log::Debug("Interstitial ad full screen content opened."); });
  ad.onClosed.Subscribe(this, [this] {
    log::Debug("Interstitial ad full screen content closed.");
    showedFirstOpen = true;
  });
  ad.onOpenFailed.Subscribe(this, [this](const AdError& error) {
    log::Error("Interstitial ad failed to open full screen content with error : {}", error.ToString());
    showedFirstOpen = true;
  });
}

// Drops its hold on the previous ad before asking for the next. Each answer, with or without an
// ad, schedules another request after the reload time, so one call keeps the loop running.
void AdManager::RequestNativeAd() {
  nativeAd.reset();
  const auto onResult = [this](std::shared_ptr<NativeAd> ad, const AdError&) {
    if (ad) {
      nativeAd = ad;
      // Listeners get a reference to an ad that nativeAd holds only until the next request.
      OnNativeAdLoaded.Raise(*ad);
      ReportRevenueOf(*ad, GetNativeAdsId());
    }
    CallLater("RequestNativeAd", GetNativeAdsReloadTime(), [this] { RequestNativeAd(); });
  };
  platform().secondNetwork->LoadNative(GetNativeAdsId(), WhileAlive(onResult));
}

// The id and the response info are copied into the handler because a payment can be reported long
// after this call. The handler does not hold on to the ad itself.
void AdManager::ReportRevenueOf(NetworkAd& ad, std::string unitId) {
  ad.onPaid.Subscribe(this, [unitId, response = ad.responseInfo](const AdValue& value) {
    if (!LogEventManager::Ins) return;
    LogEventManager::Ins->OnNetworkAdsRevenueAttribution(value, unitId, response);
    LogEventManager::Ins->OnNetworkAdsRevenuePaid(value, unitId, response);
  });
}

}  // namespace fb
