#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/templates/fields.h"
#include "platform/ad_mediation.h"

namespace fb {

enum class BannerColor { Black, NoColor };

/// The shortest wait that any ad time may set, whether the game's own or a remote one: at a thousandth of a
/// second, banners and native cards would reload in every frame, and breaks and interstitials would come back
/// as soon as they were gone.
inline constexpr float kShortestAdTime = 1;  ///< seconds
/// Not shorter than that, and a number.
constexpr bool IsAdTime(float seconds) { return seconds >= kShortestAdTime; }

/// The switches and pacing that remote configuration can replace. The field names are the JSON keys.
struct AdsRemoteSetting {
  bool IsUseAppOpenAd = false;
  bool IsUseNative = false;
  float NativeReloadTime = 0;  ///< seconds
  bool IsShowBanner = false;
  bool IsUseCollapsibleBanner = false;
  /// By banner id.
  std::vector<fb::BannerColor> BannerColor;
  std::vector<fb::BannerPos> BannerPos;
  /// The app-open ad also shows on each return to the foreground.
  bool IsRefocusShowAds = true;
  float StartWaitShowFull = 30;    ///< seconds from the start to the first paced interstitial
  float TimeBetweenShowFull = 20;  ///< seconds

  /// None unless the text is a JSON object whose known members all have the right type. A time that the
  /// text leaves out, or that is no ad time, is taken from `own`.
  static std::optional<AdsRemoteSetting> FromJson(const std::string& text, const AdsRemoteSetting& own);
  /// Every time is an ad time.
  bool HasTimes() const;

  RECORD(IsUseAppOpenAd, IsUseNative, NativeReloadTime, IsShowBanner, IsUseCollapsibleBanner, BannerColor,
         BannerPos, IsRefocusShowAds, StartWaitShowFull, TimeBetweenShowFull)
};

/// What the ad services know the game and its units by.
struct AdsIdSetting {
  std::string ATTRIBUTION_APP_ID;
  /// Empty for a game without ads.
  std::string SDK_KEY_MEDIATION;
  /// By banner id.
  std::vector<std::string> BANNER_ID_MEDIATION;
  std::string BANNER_ID_NETWORK;
  std::string MREC_ID_MEDIATION;
  std::string NATIVE_ID_NETWORK;
  std::string FULL_REWARD_ID_MEDIATION;
  std::string FULL_ID_MEDIATION;
  std::string REWARD_ID_MEDIATION;
  std::string FIRST_FULL_ID_NETWORK;
  std::string AOA_ID_NETWORK;
  /// Empty leaves the bidder unstarted.
  std::string BIDDING_APP_ID;
  std::string BIDDING_BANNER_ID;
  std::string BIDDING_MREC_ID;
  std::string BIDDING_INTER_ID;
  std::string BIDDING_REWARD_ID;

  RECORD(ATTRIBUTION_APP_ID, SDK_KEY_MEDIATION, BANNER_ID_MEDIATION, BANNER_ID_NETWORK, MREC_ID_MEDIATION,
         NATIVE_ID_NETWORK, FULL_REWARD_ID_MEDIATION, FULL_ID_MEDIATION, REWARD_ID_MEDIATION,
         FIRST_FULL_ID_NETWORK, AOA_ID_NETWORK, BIDDING_APP_ID, BIDDING_BANNER_ID, BIDDING_MREC_ID,
         BIDDING_INTER_ID, BIDDING_REWARD_ID)
};

/// Counts of this run, for inspection.
struct AdsLogData {
  int RewardShowNum = 0;
  int InterstitialShowNum = 0;
  int AOAShowNum = 0;
  int RewardClickNum = 0;
  int InterstitialClickNum = 0;
  int AOAClickNum = 0;
  int BannerClickNum = 0;  ///< stays 0: banner clicks go to analytics instead
};

}  // namespace fb
