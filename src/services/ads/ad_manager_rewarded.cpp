// AdManager: the rewarded ad.

#include "engine/log.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/log_event_manager.h"

namespace fb {
namespace {

constexpr Vec2i kVideoSize{320, 480};

}  // namespace

// The answer comes by one of two ways: through FinishRewarded once an ad has been shown, or right
// here with false if none is ready.
void AdManager::ShowRewardedVideo(const std::string& location, std::function<void(bool)> callback) {
  triggerCompleteMethod = true;
  OnCompleteMethod = std::move(callback);
  const bool ready = IsRewardVideoAvailable();
  if (LogEventManager::Ins) LogEventManager::Ins->OnCallShowRewardedVideoAds(ready, location);
  if (ready) return platform().mediation->Show(AdFormat::Rewarded, curIdSetting.REWARD_ID_MEDIATION);

  // Asks for an ad so that a later attempt may find one. This also gets loading going again after
  // the load handler has used up its retries.
  LoadRewarded();
  // Out of the slot, so that the end of an earlier ad cannot answer it a second time.
  Call(std::exchange(OnCompleteMethod, nullptr), false);
}

bool AdManager::IsRewardVideoMediationAvailable() const {
  return platform().mediation->IsReady(curIdSetting.REWARD_ID_MEDIATION);
}

void AdManager::RequestRewardBasedVideo() {
  if (IsRewardVideoAvailable()) return;
  BidFor({curIdSetting.REWARD_ID_MEDIATION}, {BidKind::Video, curIdSetting.BIDDING_REWARD_ID, kVideoSize},
         [this] { RequestMediationRewarded(); });
}

// Subscribes the handlers once and then starts the first load; every later load goes through
// LoadRewarded.
void AdManager::RequestMediationRewarded() {
  AdEvents& on = platform().mediation->events(AdFormat::Rewarded);
  on.loaded.Subscribe(this, [this](const AdInfo&) { currentRetryRewardedVideo = 0; });
  on.loadFailed.Subscribe(this, [this](const std::string&, const AdError& error) {
    log::Debug("Rewarded ad failed to load with error code: {}", error.code);
    // Retries follow at once, without a delay, so their number is limited: a first load and three
    // retries make four attempts. The count returns to 0 only when an ad loads.
    if (currentRetryRewardedVideo >= maxRetryCount) return;
    ++currentRetryRewardedVideo;
    LoadRewarded();
  });
  on.displayed.Subscribe(this, [this](const AdInfo&) {
    log::Debug("ShowReward");
    ++LogData.RewardShowNum;
  });
  on.displayFailed.Subscribe(this, [this](const std::string&, const AdError& error) {
    log::Debug("Rewarded ad failed to display with error code: {}", error.code);
    FinishRewarded(false);
  });
  on.clicked.Subscribe(this, [this](const AdInfo&) {
    log::Debug("ClickRewardAds");
    ++LogData.RewardClickNum;
  });
  on.rewardReceived.Subscribe(this, [this](const AdInfo&) {
    // Answers on the reward and does not wait for the close, which then finds the request already
    // answered.
    FinishRewarded(true);
    if (CountTowardMilestone(numRewardShowed, kNumRewardShowed) && LogEventManager::Ins) {
      LogEventManager::Ins->OnRewardedVideoNumReach(kMilestone);
    }
  });
  on.hidden.Subscribe(this, [this](const AdInfo&) { FinishRewarded(false); });
  on.revenuePaid.Subscribe(this, ReportRevenue);
  LoadRewarded();
}

void AdManager::LoadRewarded() {
  platform().mediation->Load(AdFormat::Rewarded, curIdSetting.REWARD_ID_MEDIATION);
}

// If the reward comes first, it clears the flag and starts the answer true, and the close that
// follows starts nothing. If the player closes the ad without a reward, the flag is still set and
// the answer is false.
void AdManager::FinishRewarded(bool earned) {
  LoadRewarded();
  // The close that follows a reward has nothing more to say.
  if (earned) triggerCompleteMethod = false;
  if (earned || triggerCompleteMethod) StartRoutine(CompleteRewarded(earned));
}

// The slot is emptied before the call, so the callback can ask for another rewarded ad and store a
// new callback without losing it.
Routine AdManager::CompleteRewarded(bool earned) {
  co_await NextFrame();
  Call(std::exchange(OnCompleteMethod, nullptr), earned);
}

}  // namespace fb
