/*
 * Puts an ad, a notice or an offer before an action that is passed in as a callback. Each detour
 * either runs the action at once or hands it to the ad service or a popup, so a caller must not
 * count on it having run when the call returns.
 */
#include "screens/detours.h"

#include "platform/network_state.h"
#include "platform/platform.h"
#include "runtime/dynamic_data_manager.h"
#include "screens/popups/base_popup.h"
#include "services/ads/ad_manager.h"
#include "ui/canvas_manager.h"

namespace fb {
namespace {

constexpr int kLevelsBetweenOfflineNotices = 5;
constexpr int kItemsPerAd = 3;

}  // namespace

void AfterInterstitial(const std::string& placement, Pacing pacing, Callback then) {
  AdManager::Ins ? AdManager::Ins->ShowFull(placement, then, pacing == Pacing::Paced) : then();
}

void AfterRewardedAd(const std::string& placement, Callback then) {
  if (!AdManager::Ins) return then();
  AdManager::Ins->ShowRewardedVideo(placement, [then](bool earned) {
    if (earned) then();
  });
}

void AfterOfflineNotice(Callback then) {
  // A reference, so the reset below reaches the manager's own counter. A reachable network leaves
  // the count standing: at 7, the first call made offline opens the notice.
  int& played = DynamicDataManager::Ins->NumLevelPlay;
  if (played < kLevelsBetweenOfflineNotices || platform().network->IsReachable()) return then();
  played = 0;
  CanvasManager::Ins->OpenUI(UIConfig::WifiPopup, {then});
}

// The placement is copied into the answer, since the offer may be a temporary that is gone when
// the player replies.
void AfterAcceptedOffer(const RewardOffer& offer, Callback then) {
  const BasePopup::Answer answer = [placement = offer.placement, then](bool yes) {
    if (yes) AfterRewardedAd(placement, then);
  };
  CanvasManager::Ins->OpenUI(UIConfig::RewardAsk, {answer, offer.text, offer.title, offer.interstitialOnNo,
                                                   /*changeBanner=*/true, offer.yesButton});
}

void GrantItems(ItemType type) {
  DynamicDataManager& data = *DynamicDataManager::Ins;
  type == ItemType::Hint ? data.SetNumHint(data.NumHint() + kItemsPerAd)
                         : data.SetNumSkip(data.NumSkip() + kItemsPerAd);
}

}  // namespace fb
