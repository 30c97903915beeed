#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/remote_config_service.h"

namespace fb {

enum class RemoteConfigDataType { Bool, Int, Float, String };

struct RemoteConfigData {
  std::string Key;
  RemoteConfigDataType DataType = RemoteConfigDataType::Bool;
  /// "True" or "False", a number with a decimal point on every device, or the text itself.
  std::string Data;

  void Validate(Checker& check) const;
  RECORD(Key, DataType, Data)
};

/// The places in RemoteConfigManager::RemoteData. Times are seconds and levels are indexes.
enum class RemoteEntry {
  AdBreakWaitTime,
  AdBreakShowLevel,
  StartShowAdsLevel,
  InterStartWait,
  InterInterval,
  BannerRefreshTime,
  ExtraLevelShow,  ///< separated by "|"
  GameplayBannerRefreshTime,
};

namespace API::RemoteConfig {

/// Holds the values that remote configuration may change. They start as the last run left them; once the
/// services gate is open it fetches new ones, and reports when that is over, however it went.
class RemoteConfigManager : public Component {
 public:
  static inline Ref<RemoteConfigManager> Ins;

  /// Stands in place of a JSON text to say that the game's own settings hold.
  static constexpr char kNoOverride[] = "O";
  /// These follow the ad manager's `androidConfigKey`.
  static constexpr char kMoreGameSuffix[] = "_more_game_link";
  static constexpr char kNotificationSuffix[] = "_notification_setting";

  Event<> OnFetchComplete;
  bool IsUseRemoteConfig = false;
  std::vector<RemoteConfigData> RemoteData;

  bool IsFetchComplete() const { return isFetchComplete; }
  /// There is a manager and its fetch is complete; for routines to wait on.
  static bool HasReported() { return Ins && Ins->isFetchComplete; }
  /// Empty if the list is too short to have that entry.
  std::string DataAt(RemoteEntry entry) const;
  /// Counts only before the defaults go to the service.
  void SetDefault(const std::string& key, const std::string& defaultValue);

  void Validate(Checker& check) const override;
  void Awake() override;

  COMPONENT(RemoteConfigManager, Component, IsUseRemoteConfig, RemoteData)

 private:
  Routine WaitInitConfig();
  void InitData();
  void OnDependenciesChecked(bool available);
  void OnConfigInitCompleted();
  Routine IEWaitSetDefaultData();
  void InitDefault();
  void FetchData();
  void FetchComplete(const RemoteConfigService::Fetched* fetched);
  bool IsUsable(const std::string& key, const std::string& value, bool isText) const;
  void SetData();
  void ReportComplete();

  bool isFetchComplete = false;
  std::string configKey;  ///< the ad manager's
  RemoteConfigService::Values defaults;
};

}  // namespace API::RemoteConfig

using API::RemoteConfig::RemoteConfigManager;

}  // namespace fb
