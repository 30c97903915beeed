#pragma once

#include <string>

#include "engine/event.h"
#include "runtime/level_controller.h"

// What may stand between a button and its action. Without an ad service, the action follows at once.

namespace fb {

enum class Pacing { Paced, Unpaced };

/// `then` runs whether or not an ad was shown. `placement` names the place for analytics.
void AfterInterstitial(const std::string& placement, Pacing pacing, Callback then);
/// `then` runs only if the ad was watched to its end.
void AfterRewardedAd(const std::string& placement, Callback then);
/// Every few levels, a player who has no network is told so first.
void AfterOfflineNotice(Callback then);

/// Something to be had for watching an ad.
struct RewardOffer {
  std::string text;  ///< follows "Watch Ads To "
  std::string title;
  std::string placement;
  bool interstitialOnNo = false;
  int yesButton = 0;  ///< which of the popup's variants
};

/// Asks the player; `then` runs only after a yes and the whole ad.
void AfterAcceptedOffer(const RewardOffer& offer, Callback then);

/// The three hints or skips that an ad earns.
void GrantItems(ItemType type);

}  // namespace fb
