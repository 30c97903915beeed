// AdManager: the interstitial and its pacing.

#include "engine/log.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/log_event_manager.h"

namespace fb {
namespace {

std::string Describe(const AdInfo& info) {
  return fmt::format("{0} {1} {2} {0}", info.unitId, info.networkName, info.format);
}

}  // namespace

// Every path ends in OnFullClosed: at once through CompleteNextFrame if no ad shows, otherwise
// through FinishFull when the ad is hidden or fails to display. Callers can therefore continue
// their flow in the callback without asking whether an ad was shown.
void AdManager::ShowFull(const std::string& location, Callback callback, bool checkWaitTime) {
  OnFullClosed = std::move(callback);
  const bool ready = HaveShowFull();
  if (isAdsInited && LogEventManager::Ins) LogEventManager::Ins->OnCallShowInterstitialAds(ready, location);
  if (!ready || (checkWaitTime && !CanShowFull())) {
    StartRoutine(CompleteNextFrame(&AdManager::OnFullClosed));
    return;
  }
  // The wait for the next ad counts from the showing, not from the close. An unpaced ad leaves the
  // timer and firstShowFull alone, so it does not delay a paced one.
  if (checkWaitTime) {
    firstShowFull = false;
    ResetShowFullTime();
  }
  platform().mediation->Show(AdFormat::Interstitial, curIdSetting.FULL_ID_MEDIATION);
}

bool AdManager::CanShowFull() const {
  return isAdsInited && now() - lastTimeShowFull >= curSetting.TimeBetweenShowFull;
}

bool AdManager::HaveShowFull() const {
  return isAdsInited && platform().mediation->IsReady(curIdSetting.FULL_ID_MEDIATION);
}

void AdManager::UpdateInterTime(float startWait, float interval) {
  curSetting.StartWaitShowFull = startWait;
  curSetting.TimeBetweenShowFull = interval;
  // Until the first paced ad, the start wait is counted again from the start of the game: with a
  // start at 0, a wait of 45 and an interval of 25, the last time becomes 20 and the ad is due at
  // 45. After that ad only the interval matters.
  if (firstShowFull) lastTimeShowFull = startGameTime + startWait - interval;
}

void AdManager::RequestFull() {
  if (platform().mediation->IsReady(curIdSetting.FULL_ID_MEDIATION)) return;
  BidFor({curIdSetting.FULL_ID_MEDIATION}, {BidKind::Interstitial, curIdSetting.BIDDING_INTER_ID},
         [this] { RequestMediationInter(); });
}

// Runs once, after the bid. Later loads go through WaitLoadFull alone, so the handlers are not
// subscribed again with each ad.
void AdManager::RequestMediationInter() {
  AdEvents& on = platform().mediation->events(AdFormat::Interstitial);
  on.loaded.Subscribe(this, [this](const AdInfo& info) {
    curRetryFull = 0;
    log::Debug("AdLoaded {}", Describe(info));
  });
  on.loadFailed.Subscribe(this, [this](const std::string&, const AdError& error) {
    log::Debug("Interstitial Mediation load failed {}", error.ToString());
    RetryLater("WaitLoadFull", curRetryFull, [this] { WaitLoadFull(); });
  });
  on.displayed.Subscribe(this, [this](const AdInfo& info) {
    ++LogData.InterstitialShowNum;
    log::Debug("AdDisplayed {}", Describe(info));
  });
  // An ad that fails to display ends like one that was closed, or the caller of ShowFull would
  // wait forever. It does not count toward the milestone, which only the hidden event advances.
  on.displayFailed.Subscribe(this, [this](const std::string&, const AdError& error) {
    log::Error("{}", error.message);
    FinishFull();
  });
  on.clicked.Subscribe(this, [this](const AdInfo&) { ++LogData.InterstitialClickNum; });
  on.hidden.Subscribe(this, [this](const AdInfo&) {
    FinishFull();
    if (CountTowardMilestone(numInterShowed, kNumInterShowed) && LogEventManager::Ins) {
      LogEventManager::Ins->OnInterstitialNumReach(kMilestone);
    }
  });
  on.revenuePaid.Subscribe(this, ReportRevenue);
  WaitLoadFull();
}

void AdManager::WaitLoadFull() {
  platform().mediation->Load(AdFormat::Interstitial, curIdSetting.FULL_ID_MEDIATION);
}

// The next ad is asked for before the callback runs, so loading is already under way when the game
// goes on.
void AdManager::FinishFull() {
  if (isAutoLoadFull) WaitLoadFull();
  StartRoutine(CompleteNextFrame(&AdManager::OnFullClosed));
}

}  // namespace fb
