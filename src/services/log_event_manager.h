#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/analytics.h"

namespace fb {

struct AdInfo;
struct AdValue;
struct AttributionRecord;

namespace API::LogEvent {

/// The game's one way to analytics and attribution. An event leaves on a later frame than its call, and not
/// before the remote configuration has been fetched.
class LogEventManager : public Component {
 public:
  static inline Ref<LogEventManager> Ins;

  bool IsUseAnalyticsLogEvent = false;
  /// Switches the debug log of the whole game.
  bool IsUseDebug = false;

  void LogAnalyticsEvent(const std::string& eventName);
  void LogAnalyticsEvent(const std::string& eventName, EventParameter param);
  void LogAnalyticsEvent(const std::string& eventName, EventParameters param);
  /// Lower case, with one "_" for each run of anything but ASCII letters and digits.
  static std::string NormalizeEventName(const std::string& eventName);
  /// Runs `finish` when an event made now would leave.
  void WaitForAnalyticsInit(Callback finish) { StartRoutine(IEWaitForInitAnalytics(std::move(finish))); }

  void OnLevelStartLogEvent(const std::string& levelName);
  void OnLevelCompleteLogEvent(const std::string& levelName);
  void OnUseItemLog(const std::string& ItemName, const std::string& levelName);

  void OnCallShowInterstitialAds(bool HasAds, const std::string& placement);
  void OnCallShowRewardedVideoAds(bool HasAds, const std::string& placement);
  void OnInterstitialNumReach(int numReach);
  void OnRewardedVideoNumReach(int numReach);
  void OnBannerClick();

  void OnMediationAdsRevenuePaid(const AdInfo& info);
  void OnNetworkAdsRevenuePaid(const AdValue& value, const std::string& adUnitId,
                               const std::string& responseInfo);
  /// These two go to attribution, at once.
  void OnMediationAdsRevenueAttribution(const AdInfo& info);
  void OnNetworkAdsRevenueAttribution(const AdValue& value, const std::string& adUnitId,
                                      const std::string& responseInfo);

  /// The record may be missing.
  void UpdateDefautUserProperties(const AttributionRecord* attribution);

  void Awake() override;

  COMPONENT(LogEventManager, Component, IsUseAnalyticsLogEvent, IsUseDebug)

 private:
  Routine IEWaitForInitAnalytics(Callback finish);

  int numInstallDay = 0;     ///< calendar days since the first start
  int numEngagementDay = 0;  ///< starts, this one included
};

}  // namespace API::LogEvent

using API::LogEvent::LogEventManager;

}  // namespace fb
