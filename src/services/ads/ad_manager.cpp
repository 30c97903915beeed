// AdManager: starting the services, taking over the remote settings, and what the formats share.

#include "services/ads/ad_manager.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "platform/attribution.h"
#include "platform/platform.h"
#include "services/log_event_manager.h"
#include "services/manager.h"
#include "services/remote_config_manager.h"
#include "services/text.h"

namespace fb {
namespace {

constexpr float kGateDelay = 1;  ///< real seconds
constexpr int kMaxBackOffExponent = 6;

}  // namespace

// The two lists may be longer than the unit list but not shorter. EntryFor falls back on them with
// at(), which throws for a banner id they do not cover.
void AdManager::Validate(Checker& check) const {
  const size_t banners = androidIdSetting.BANNER_ID_MEDIATION.size();
  check.That(androidSetting.BannerPos.size() >= banners && androidSetting.BannerColor.size() >= banners,
             androidSetting, "needs a BannerPos and a BannerColor for each banner unit");
  // Remote settings fall back on these times.
  check.That(androidSetting.HasTimes(), androidSetting,
             fmt::format("needs NativeReloadTime, StartWaitShowFull and TimeBetweenShowFull of at least {} s",
                         kShortestAdTime));
}

// The working copies come first because InitAds reads only them. The authored settings stay
// untouched, since OnConfigInitComplete and EntryFor still fall back on them.
void AdManager::Awake() {
  if (!KeepFirst(Ins, *this)) return;
  curSetting = androidSetting;
  curIdSetting = androidIdSetting;
  InitAds();
  StartRoutine(WaitInitRemoveConfig());
}

void AdManager::Start() {
  numInterShowed = platform().store->GetInt(kNumInterShowed);
  numRewardShowed = platform().store->GetInt(kNumRewardShowed);
}

void AdManager::InitAds() {
  log::Debug("InitAds {} {} {} {}", curIdSetting.AOA_ID_NETWORK,
             fmt::join(curIdSetting.BANNER_ID_MEDIATION, ","), curIdSetting.FULL_ID_MEDIATION,
             curIdSetting.REWARD_ID_MEDIATION);
  // The last showing is back-dated so that the ordinary interval check also yields the first wait.
  // With a start at 0, a wait of 30 and an interval of 20, it becomes 10, and CanShowFull first
  // passes at 30.
  lastTimeShowFull = now() + curSetting.StartWaitShowFull - curSetting.TimeBetweenShowFull;
  startGameTime = now();
  log::Debug("AdsInited");

  AdMediation& mediation = *platform().mediation;
  platform().secondNetwork->RaiseEventsOnMainThread();
  if (!curIdSetting.BIDDING_APP_ID.empty()) {
    platform().bidder->Initialize(curIdSetting.BIDDING_APP_ID, mediation.Name());
  }
  // On this path isAdsInited stays false, so CanShowFull and HaveShowFull keep answering no, while
  // WaitInitConfig still opens the gate.
  if (!HasSdkKey()) {  // a game without ads still has to get past its loading screen
    StartRoutine(WaitInitConfig());
    return;
  }
  // Subscribed before Initialize, so that an answer arriving during that call already finds its
  // handler.
  mediation.onReady.Subscribe(this, [this] { OnMediationReady(); });
  mediation.SetPartnerDataProcessing({"LDU"}, /*country=*/0, /*state=*/0);
  mediation.Initialize(curIdSetting.SDK_KEY_MEDIATION);
}

void AdManager::OnMediationReady() {
  // A repeated ready event would otherwise subscribe the format handlers and start the loads a
  // second time.
  if (isAdsInited) return;
  RequestRewardBasedVideo();
  if (isAutoLoadFull) RequestFull();
  RequestMediationBanner();
  RequestMREC();
  // Set only after the requests above, which is why they ask the mediation directly whether an ad
  // is ready and not HaveShowFull.
  isAdsInited = true;
  StartRoutine(WaitInitConfig());
  InitAttribution();
  platform().secondNetwork->Initialize(WhileAlive([this] { OnNetworkReady(); }));
}

void AdManager::OnNetworkReady() {
  // Subscribed even while app-open ads are off, because remote settings may switch them on later.
  // OnAppStateChanged checks the switches at each change.
  platform().onForegroundChange.Subscribe(this, [this](bool foreground) { OnAppStateChanged(foreground); });
  if (!curSetting.IsUseAppOpenAd) return;
  RequestNetworkAppOpen();
  if (useFirstOpenInter) LoadInterstitialAd();
}

void AdManager::InitAttribution() {
  const std::string& token = curIdSetting.ATTRIBUTION_APP_ID;
  if (Trim(token).empty()) {
    log::Error("Enter Attribution App Id");
  } else {
    log::Debug("Attribution Id ********");
  }
  platform().attribution->Start({.appToken = token,
                                 .environment = AttributionConfig::Environment::Production,
                                 .logLevel = AttributionConfig::LogLevel::Info,
                                 .openDeferredDeepLinks = true,
                                 .readAdServicesInfo = true,
                                 .readAdvertisingId = true,
                                 .onChanged = OnAttributionChanged});
}

void AdManager::OnAttributionChanged(const AttributionRecord* attribution) {
  if (LogEventManager::Ins) LogEventManager::Ins->UpdateDefautUserProperties(attribution);
}

// Counts real seconds, so a paused or slowed game cannot hold the gate shut. A start-up ad that
// loads sooner opens it without waiting for this.
Routine AdManager::WaitInitConfig() {
  co_await RealSeconds(kGateDelay);
  CanInitConfig = true;
}

Routine AdManager::WaitInitRemoveConfig() {
  // The other manager may come to life after this one, so its event can be subscribed to only once
  // its instance exists.
  co_await Until([] { return RemoteConfigManager::Ins != nullptr; });
  RemoteConfigManager::Ins->OnFetchComplete.Subscribe(this, [this] { OnConfigInitComplete(); });
}

// Replaces the settings in force as a whole, or not at all: text that cannot be parsed leaves them
// as they were. The no-override text brings back the game's own settings.
void AdManager::OnConfigInitComplete() {
  const std::string text = MyAPIExtention::CheckCorrect(platform().remoteConfig->GetValue(androidConfigKey));
  log::Debug("Key {}: {}", androidConfigKey, text);
  const std::optional<AdsRemoteSetting> setting = text == RemoteConfigManager::kNoOverride
                                                      ? androidSetting
                                                      : AdsRemoteSetting::FromJson(text, androidSetting);
  if (!setting) return;
  curSetting = *setting;

  // No start-up ad will come in this case. Both flags are set so that whoever waits for
  // ShowedFirstOpen can go on and no late ad can begin.
  if (!curSetting.IsUseAppOpenAd || !HasSdkKey()) {
    showFirstOpen = showedFirstOpen = true;
  } else if (!isInitAOA) {
    // Reached when the app-open ad has not been asked for yet, for instance because only the
    // remote settings switch it on. Once isInitAOA is set, another fetch does not ask again.
    RequestNetworkAppOpen();
  }
}

// The ids and the continuation are captured by value because the answer can come after the caller
// has returned. The payload is attached to each unit before the continuation runs, so the load or
// creation that follows already carries it.
void AdManager::BidFor(std::vector<std::string> unitIds, const BidRequest& request, Callback then) {
  platform().bidder->RequestBid(request, WhileAlive([=](const Bid& bid) {
                                  for (const std::string& unitId : unitIds)
                                    platform().mediation->SetLocalExtra(unitId, bid.extraKey(), bid.payload);
                                  then();
                                }));
}

void AdManager::RetryLater(std::string name, int& failures, Callback retry) {
  // The counter is capped rather than the delay, which also keeps the shift in range: the first
  // failure gives 1 << 1 = 2 seconds, the sixth and all later ones 1 << 6 = 64. The counter
  // belongs to the caller, whose success handler sets it back to 0.
  failures = std::min(failures + 1, kMaxBackOffExponent);
  CallLater(std::move(name), 1 << failures, std::move(retry));
}

// Takes the slot and not the callback, so a callback stored during the wait is the one that runs.
// If two of these wait on the same slot, the first empties it and the second finds nothing, so no
// callback runs twice.
Routine AdManager::CompleteNextFrame(Callback AdManager::*slot) {
  log::Debug("StartCompleteMethod");
  co_await NextFrame();
  // Emptied first, because the callback may well ask for another ad.
  Call(std::exchange(this->*slot, nullptr));
}

// Each step is stored at once, and Start reads it back in the next run. With a milestone of 3, a
// count of 2 becomes 3 and returns true; from then on the first line returns false, so the
// milestone is reported once per installation.
bool AdManager::CountTowardMilestone(int& count, const char* key) {
  if (count >= kMilestone) return false;
  platform().store->SetInt(key, ++count);
  return count == kMilestone;
}

void AdManager::ReportRevenue(const AdInfo& info) {
  if (!LogEventManager::Ins) return;
  LogEventManager::Ins->OnMediationAdsRevenuePaid(info);
  LogEventManager::Ins->OnMediationAdsRevenueAttribution(info);
}

}  // namespace fb
