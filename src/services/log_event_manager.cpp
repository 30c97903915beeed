/*
 * Turns game events into analytics events and ad revenue into attribution reports. The event
 * methods build a name and parameters and hand them to a LogAnalyticsEvent overload, which
 * normalizes the name at once and leaves the sending to a routine that waits for
 * RemoteConfigManager to report. The two attribution methods and the user properties skip that
 * wait and go straight to the platform. Awake has to run before mediation revenue is logged, since
 * it fills the two day counters that those events carry.
 */
#include "services/log_event_manager.h"

#include "engine/log.h"
#include "platform/ad_mediation.h"
#include "platform/ad_network.h"
#include "platform/attribution.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "services/manager.h"
#include "services/remote_config_manager.h"
#include "services/text.h"

namespace fb {
namespace {

constexpr char kInstallDay[] = "install_day";
constexpr char kNumEngagementDay[] = "num_engagement_day";
constexpr char kDollars[] = "USD";

// Ad amounts come in millionths of a currency unit, so 1250000 micros give 1.25. The division is
// done in float and widened afterwards, which leaves about seven significant digits.
double Amount(const AdValue& value) { return static_cast<float>(value.micros) / 1e6f; }

// Two parameters a=1 and b=2 give "a=1, b=2", and an empty list gives an empty text.
std::string Describe(const EventParameters& parameters) {
  std::string text;
  for (const EventParameter& parameter : parameters) {
    if (!text.empty()) text += ", ";
    // The value is a variant. The generic lambda is compiled for each type that it can hold, so a
    // new alternative must be one that fmt can print.
    std::visit([&](const auto& value) { text += fmt::format("{}={}", parameter.name, value); },
               parameter.value);
  }
  return text;
}

EventParameters ShowRequest(bool hasAds, const std::string& placement) {
  return {{"has_ads", BoolText(hasAds)}, {"placement", placement}};
}

}  // namespace

void LogEventManager::Awake() {
  // A later manager leaves here, so that it neither counts the same start again nor overrides the
  // first one's debug switch.
  if (!KeepFirst(Ins, *this)) return;
  log::SetDebugEnabled(IsUseDebug);

  KeyValueStore& store = *platform().store;
  const Date today = platform().clock->Today();
  // A missing or unreadable date makes today the install day, and numInstallDay keeps its 0. With
  // 3 March stored, a start on 10 March gives 7.
  if (const std::optional<Date> installed = ParseDate(store.GetString(kInstallDay))) {
    numInstallDay = (today - *installed).count();
  } else {
    store.SetString(kInstallDay, FormatDate(today));
  }
  // Counts starts and not days: a stored 4 becomes 5 even when both starts fall on the same day.
  numEngagementDay = store.GetInt(kNumEngagementDay) + 1;
  store.SetInt(kNumEngagementDay, numEngagementDay);
}

void LogEventManager::LogAnalyticsEvent(const std::string& eventName) {
  // The lambda owns the finished name, because it runs when the caller's string may be gone. The
  // platform is looked up at that moment too.
  WaitForAnalyticsInit([name = NormalizeEventName(eventName)] { platform().analytics->LogEvent(name, {}); });
}

void LogEventManager::LogAnalyticsEvent(const std::string& eventName, EventParameter param) {
  WaitForAnalyticsInit([name = NormalizeEventName(eventName), param = std::move(param)] {
    platform().analytics->LogEvent(name, {param});
  });
}

// Of the three overloads, only this one writes the event to the debug log, and it does so when the
// event leaves, not when it is made.
void LogEventManager::LogAnalyticsEvent(const std::string& eventName, EventParameters param) {
  WaitForAnalyticsInit([name = NormalizeEventName(eventName), param = std::move(param)] {
    log::Debug("LogEvent {} {}", name, Describe(param));
    platform().analytics->LogEvent(name, param);
  });
}

// "Level 3-Boss!" becomes "level_3_boss_". An underscore in the input counts as a separator as
// well, so "a__b" gives "a_b", and so does each byte of a multi-byte UTF-8 character.
std::string LogEventManager::NormalizeEventName(const std::string& eventName) {
  std::string name;
  for (const char c : eventName) {
    if (c >= 'A' && c <= 'Z') {
      name += c - 'A' + 'a';
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      name += c;
    } else if (!name.ends_with('_')) {
      name += '_';
    }
  }
  return name;
}

Routine LogEventManager::IEWaitForInitAnalytics(Callback finish) {
  // RemoteConfigManager reports after a failed fetch as well, so events still leave without a new
  // configuration.
  co_await Until(RemoteConfigManager::HasReported);
  Call(finish);
}

void LogEventManager::OnLevelStartLogEvent(const std::string& levelName) {
  // The joined name is normalized afterwards, so the level "World 2" gives "level_world_2_start".
  LogAnalyticsEvent("level_" + levelName + "_start");
}

void LogEventManager::OnLevelCompleteLogEvent(const std::string& levelName) {
  LogAnalyticsEvent("level_" + levelName + "_complete");
}

void LogEventManager::OnUseItemLog(const std::string& ItemName, const std::string& levelName) {
  LogAnalyticsEvent("use_" + ItemName + "_level_" + levelName);
}

void LogEventManager::OnCallShowInterstitialAds(bool HasAds, const std::string& placement) {
  LogAnalyticsEvent("ads_show_request_interstitial", ShowRequest(HasAds, placement));
}

void LogEventManager::OnCallShowRewardedVideoAds(bool HasAds, const std::string& placement) {
  LogAnalyticsEvent("ads_show_request_rewarded", ShowRequest(HasAds, placement));
}

void LogEventManager::OnInterstitialNumReach(int numReach) {
  LogAnalyticsEvent("impdau_inter_passed", EventParameter{"ImpdauPassed", numReach});
}

void LogEventManager::OnRewardedVideoNumReach(int numReach) {
  LogAnalyticsEvent("impdau_reward_passed", EventParameter{"ImpdauPassed", numReach});
}

void LogEventManager::OnBannerClick() { LogAnalyticsEvent("ClickBanner"); }

void LogEventManager::OnMediationAdsRevenuePaid(const AdInfo& info) {
  const AdMediation& mediation = *platform().mediation;
  // The values are gathered now, though the event leaves later, so they describe the moment of the
  // payment. Both day counters travel as text.
  LogAnalyticsEvent("ads_impression", {{"ad_platform", mediation.Name()},
                                       {"ad_source", info.networkName},
                                       {"ad_unit_name", info.unitId},
                                       {"currency", kDollars},
                                       {"value", info.revenue},
                                       {"network_placement", info.placement},
                                       {"country", mediation.CountryCode()},
                                       {"ad_format", info.format},
                                       {"day_from_install", std::to_string(numInstallDay)},
                                       {"day_engagement", std::to_string(numEngagementDay)}});
}

void LogEventManager::OnNetworkAdsRevenuePaid(const AdValue& value, const std::string& adUnitId,
                                              const std::string& /*responseInfo*/) {
  // No mediation stands between here, so the network's own name serves as both platform and
  // source.
  const std::string network = platform().secondNetwork->Name();
  LogAnalyticsEvent("ads_impression", {{"ad_platform", network},
                                       {"ad_source", network},
                                       {"ad_unit_name", adUnitId},
                                       {"currency", kDollars},
                                       {"value", Amount(value)},
                                       {"ad_format", "aoa"}});
}

void LogEventManager::OnMediationAdsRevenueAttribution(const AdInfo& info) {
  platform().attribution->TrackAdRevenue({.source = AdRevenue::Source::Mediation,
                                          .amount = info.revenue,
                                          .currencyCode = kDollars,
                                          .network = info.networkName,
                                          .unit = info.unitId,
                                          .placement = info.placement});
}

void LogEventManager::OnNetworkAdsRevenueAttribution(const AdValue& value, const std::string& adUnitId,
                                                     const std::string& /*responseInfo*/) {
  // The amount is converted from micros but stays in the value's own currency, whose code goes
  // along with it.
  platform().attribution->TrackAdRevenue({.source = AdRevenue::Source::SecondNetwork,
                                          .amount = Amount(value),
                                          .currencyCode = value.currencyCode,
                                          .network = platform().secondNetwork->Name(),
                                          .unit = adUnitId});
}

void LogEventManager::UpdateDefautUserProperties(const AttributionRecord* attribution) {
  Analytics& analytics = *platform().analytics;
  // Today stands in when no install day has been stored yet.
  analytics.SetUserProperty("first_open_date",
                            platform().store->GetString(kInstallDay, FormatDate(platform().clock->Today())));
  if (!attribution) return log::Debug("Attribution Null");

  // The names bind by position, so reordering the members of AttributionRecord would silently send
  // values under the wrong properties.
  const auto& [network, campaign, creative, deviceId] = *attribution;
  log::Debug("{}", network ? "Netword " + *network : "Network Null");
  log::Debug("Campaign {}", campaign.value_or("Null"));
  log::Debug("Adid {}", deviceId.value_or("Null"));
  log::Debug("Creative {}", creative.value_or("Null"));
  analytics.SetUserProperty("traffic_source", network);
  analytics.SetUserProperty("traffic_campaign", campaign);
  analytics.SetUserProperty("traffic_ad_id", creative);
  analytics.SetUserProperty("attribution_id", deviceId);
  // A missing campaign and an empty one both count as organic.
  analytics.SetUserProperty("traffic_medium", campaign.value_or("").empty() ? "organic" : "non-organic");
}

}  // namespace fb
