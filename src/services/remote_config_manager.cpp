/*
 * Brings the remote configuration into RemoteData in a fixed chain: cached values first, then the
 * wait for AdManager, the dependency check, the defaults, the fetch, the activation and finally
 * SetData. Each step starts the next from its callback or routine. The chain ends in
 * ReportComplete also when the dependencies are missing or the fetch fails, so those who wait for
 * the report are not left hanging. A value has to pass FitsAt before it is taken into the list or
 * the cache.
 */
#include "services/remote_config_manager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/log.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/manager.h"
#include "services/static_class.h"
#include "services/text.h"

namespace fb {
namespace {

constexpr int kSessionTimeout = 30 * 60;  ///< seconds

RemoteConfigService& Service() { return *platform().remoteConfig; }

// The cache goes by the entry's key, so renaming a key abandons its cached value.
std::string CacheKey(const RemoteConfigData& entry) { return "RemoteConfigData_" + entry.Key; }

std::optional<bool> ParseBool(std::string_view text) {
  // Surrounding blanks are dropped, but only these spellings count: "TRUE" or "yes" gives no
  // value.
  text = Trim(text);
  if (text == "True" || text == "true" || text == "1") return true;
  if (text == "False" || text == "false" || text == "0") return false;
  return std::nullopt;
}

/// Keeps the low 32 bits of a larger number.
std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int64_t>(text); }

bool IsTime(size_t position) {
  using enum RemoteEntry;
  // Times are recognized by their position in RemoteData, so the list must keep the order of
  // RemoteEntry. An entry inserted in the middle would move the check to the wrong values.
  constexpr std::array kTimes = {AdBreakWaitTime, InterStartWait, InterInterval, BannerRefreshTime,
                                 GameplayBannerRefreshTime};
  return std::ranges::find(kTimes, static_cast<RemoteEntry>(position)) != kTimes.end();
}

bool Fits(const std::string& text, RemoteConfigDataType type) {
  switch (type) {
    case RemoteConfigDataType::Bool:
      return ParseBool(text).has_value();
    case RemoteConfigDataType::Int:
      return ParseInt(text).has_value();
    case RemoteConfigDataType::Float:
      return ParseNumber<float>(text).has_value();
    case RemoteConfigDataType::String:
      return true;
  }
  return false;
}

/// A value of the entry's type, and an ad time for a time.
bool FitsAt(const std::vector<RemoteConfigData>& list, size_t position, const std::string& text) {
  const RemoteConfigDataType type = list[position].DataType;
  const bool number = type == RemoteConfigDataType::Int || type == RemoteConfigDataType::Float;
  // Fits is tested first, so value() is not reached with a text that is no number. Entries of type
  // Bool and String skip the check for times.
  return Fits(text, type) && (!number || !IsTime(position) || IsAdTime(ParseNumber<float>(text).value()));
}

/// `text` must fit the entry's type.
void WriteCache(const RemoteConfigData& entry, const std::string& text) {
  KeyValueStore& store = *platform().store;
  switch (entry.DataType) {
    case RemoteConfigDataType::Bool:
      // Stored as 1 or 0, and ReadCache takes only 1 for true.
      return store.SetInt(CacheKey(entry), ParseBool(text).value());
    case RemoteConfigDataType::Int:
      return store.SetInt(CacheKey(entry), ParseInt(text).value());
    case RemoteConfigDataType::Float:
      return store.SetFloat(CacheKey(entry), ParseNumber<float>(text).value());
    case RemoteConfigDataType::String:
      return store.SetString(CacheKey(entry), text);
  }
}

/// The cached value as text, or else the entry's own.
std::string ReadCache(const RemoteConfigData& entry) {
  const KeyValueStore& store = *platform().store;
  switch (entry.DataType) {
    case RemoteConfigDataType::Bool:
      // The fallback is parsed even when a cached value exists, so value() throws if Data does not
      // fit its DataType. The same holds for the two number types below.
      return BoolText(store.GetInt(CacheKey(entry), ParseBool(entry.Data).value()) == 1);
    case RemoteConfigDataType::Int:
      return fmt::to_string(store.GetInt(CacheKey(entry), ParseInt(entry.Data).value()));
    case RemoteConfigDataType::Float:
      return fmt::to_string(store.GetFloat(CacheKey(entry), ParseNumber<float>(entry.Data).value()));
    case RemoteConfigDataType::String:
      return store.GetString(CacheKey(entry), entry.Data);
  }
  return entry.Data;
}

}  // namespace

void RemoteConfigData::Validate(Checker& check) const {
  check.NotEmpty(Key);
  check.That(Fits(Data, DataType), Data, "must be a value of its DataType");
}

void RemoteConfigManager::Validate(Checker& check) const {
  for (size_t i = 0; i < RemoteData.size(); ++i) {
    const RemoteConfigData& entry = RemoteData[i];
    // Lookups by key stop at the first match, so a second entry with the same key would never be
    // checked by its own type. Only the first problem found is reported.
    if (std::ranges::count(RemoteData, entry.Key, &RemoteConfigData::Key) > 1)
      return check.That(false, RemoteData, "has the key \"" + entry.Key + "\" twice");
    // A value of the wrong type is left to the entry's own Validate, so that it is not reported as
    // a bad time.
    if (Fits(entry.Data, entry.DataType) && !FitsAt(RemoteData, i, entry.Data))
      return check.That(false, RemoteData,
                        fmt::format("needs a time of at least {} s for \"{}\"", kShortestAdTime, entry.Key));
  }
}

void RemoteConfigManager::Awake() {
  if (KeepFirst(Ins, *this)) StartRoutine(WaitInitConfig());
}

std::string RemoteConfigManager::DataAt(RemoteEntry entry) const {
  const size_t position = static_cast<size_t>(entry);
  // A list shorter than the enumeration gives the fallback text, where indexing would read past
  // the end.
  return position < RemoteData.size() ? RemoteData[position].Data : "";
}

void RemoteConfigManager::SetDefault(const std::string& key, const std::string& defaultValue) {
  // emplace keeps the value that a key already has, so the first default set for a key wins.
  defaults.emplace(key, defaultValue);
}

Routine RemoteConfigManager::WaitInitConfig() {
  // Comes before the wait, so that the cached values are in the list while AdManager is still
  // missing or not ready.
  InitData();
  co_await Until([] { return AdManager::Ins && AdManager::Ins->CanInitConfig; });
  Service().CheckDependencies(WhileAlive([this](bool available) { OnDependenciesChecked(available); }));
}

void RemoteConfigManager::InitData() {
  for (size_t i = 0; i < RemoteData.size(); ++i) {
    // What an older version cached may be out of range now.
    const std::string cached = ReadCache(RemoteData[i]);
    // Without a cached value ReadCache gives the entry's own Data, and the assignment changes
    // nothing of weight.
    if (FitsAt(RemoteData, i, cached)) RemoteData[i].Data = cached;
  }
}

void RemoteConfigManager::OnDependenciesChecked(bool available) {
  if (available) return OnConfigInitCompleted();
  log::Error("ConfigInitFalse");
  ReportComplete();  // the loading screen waits for the report, and the cached values will do
}

void RemoteConfigManager::OnConfigInitCompleted() {
  Analytics& analytics = *platform().analytics;
  log::Debug("ConfigInitComplete");
  log::Debug("Enabling data collection.");
  analytics.SetCollectionEnabled(true);
  log::Debug("Set user properties.");
  analytics.SetUserProperty("sign_up_method", "guest");
  analytics.SetSessionTimeout(kSessionTimeout);
  StartRoutine(IEWaitSetDefaultData());
}

Routine RemoteConfigManager::IEWaitSetDefaultData() {
  log::Debug("WaitAds");
  // InitDefault dereferences AdManager::Ins, and the dependency check may have answered on a later
  // frame than the first wait.
  co_await Until([] { return AdManager::Ins != nullptr; });
  InitDefault();
}

void RemoteConfigManager::InitDefault() {
  log::Debug("InitDefault");
  // IsUsable and SetData compare and build keys with configKey, so it has to be set before the
  // fetch starts.
  configKey = AdManager::Ins->androidConfigKey;
  // The ads settings in the store serve as the default, so they hold until a remote value replaces
  // them.
  SetDefault(configKey, platform().store->GetString(StaticClass::ADS_SETTING, kNoOverride));
  SetDefault(configKey + kMoreGameSuffix, StaticClass::MoreGameLink());
  SetDefault(configKey + kNotificationSuffix, kNoOverride);
  for (const RemoteConfigData& entry : RemoteData) SetDefault(entry.Key, entry.Data);

  log::Debug("SetDefaultData");
  // The fetch starts only from this callback, once the service has the defaults.
  Service().SetDefaults(defaults, WhileAlive([this] {
                          log::Debug("EndInitDefaultData");
                          FetchData();
                        }));
}

void RemoteConfigManager::FetchData() {
  log::Debug("StartFetchData");
  Service().Fetch(
      WhileAlive([this](const RemoteConfigService::Fetched* fetched) { FetchComplete(fetched); }));
}

void RemoteConfigManager::FetchComplete(const RemoteConfigService::Fetched* fetched) {
  log::Debug("Config Fetch Complete");
  // After a failed fetch nothing is activated, and SetData works with what the service already
  // holds.
  if (!fetched) return SetData();

  // Weeded out before activation, or a bad value would outlive the good one that it replaced.
  std::vector<std::string> refused;
  for (const auto& [key, value] : fetched->values) {
    if (!IsUsable(key, value, fetched->texts.contains(key))) refused.push_back(key);
  }
  if (!refused.empty()) {
    log::Warn("Remote values of the wrong type or out of range are ignored: {}", fmt::join(refused, ", "));
  }
  // SetData reads through GetValue, so it has to wait until the activation has finished.
  Service().Activate(refused, WhileAlive([this] { SetData(); }));
}

bool RemoteConfigManager::IsUsable(const std::string& key, const std::string& value, bool isText) const {
  if (key == configKey)
    return MyAPIExtention::CheckCorrect(value) == kNoOverride || AdsRemoteSetting::FromJson(value, {});
  if (key == configKey + kMoreGameSuffix) return isText;
  const auto entry = std::ranges::find(RemoteData, key, &RemoteConfigData::Key);
  // Keys outside the list pass unchecked. The notification settings are among them unless listed,
  // and AlarmManager checks those when it reads them.
  if (entry == RemoteData.end()) return true;
  // A number is no text, though it could be read as one.
  if (entry->DataType == RemoteConfigDataType::String && !isText) return false;
  // The position is passed along with the value because it decides whether the number is held to
  // the limits of an ad time.
  return FitsAt(RemoteData, entry - RemoteData.begin(), value);
}

void RemoteConfigManager::SetData() {
  for (size_t i = 0; i < RemoteData.size(); ++i) {
    RemoteConfigData& entry = RemoteData[i];
    const std::string value = Service().GetValue(entry.Key);
    if (!FitsAt(RemoteData, i, value)) continue;  // activated by a version that read the key otherwise
    WriteCache(entry, value);
    // Read back from the cache, so that Data shows what the next start will find. For an Int that
    // is no time, the text "4294967297" is cached as its low 32 bits, and Data becomes "1".
    entry.Data = MyAPIExtention::CheckCorrect(ReadCache(entry));
  }
  const std::string link = MyAPIExtention::CheckCorrect(Service().GetValue(configKey + kMoreGameSuffix));
  // An empty link leaves the present one in place.
  if (!link.empty()) StaticClass::SetMoreGameLink(link);
  ReportComplete();
}

void RemoteConfigManager::ReportComplete() {
  // Set before the event is raised, so that a listener that looks at the flag finds it true.
  isFetchComplete = true;
  OnFetchComplete.Raise();
}

}  // namespace fb
