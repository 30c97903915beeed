#pragma once

#include <string>

namespace fb {

enum class DeviceType { Normal, Long, Tablet };

/// What the services share: the names of their stored keys, the kind of device, and the ways to the store.
class StaticClass {
 public:
  // Names of build options.
  static constexpr char USE_ANALYTICS[] = "USE_ANALYTICS";
  static constexpr char USE_AOA[] = "USE_AOA";
  static constexpr char USE_COLLAPSIBLE_BANNER[] = "USE_COLLAPSIBLE_BANNER";
  static constexpr char USE_NATIVE[] = "USE_NATIVE";
  static constexpr char USE_REMOTE_CONFIG[] = "USE_REMOTE_CONFIG";
  static constexpr char USE_PARTNER_NETWORK[] = "USE_PARTNER_NETWORK";

  // Keys in the store.
  static constexpr char RATE[] = "IsRate";
  static constexpr char ADS_SETTING[] = "AdsSetting";
  static constexpr char ALARM_SETTING[] = "AlarmSetting";
  static constexpr char MORE_GAME[] = "MoreGame";
  static constexpr char FIRST_OPEN_EVENT_ATTRIBUTION[] = "FirstOpenEvent";

  /// From the shape of the running scene's view.
  static DeviceType GetCurDeviceType();
  /// Which set of settings the game goes by; the desktop takes Android's.
  static bool IsAndroid() { return true; }
  static bool IsIOS() { return false; }

  /// Set by remote configuration, and stored.
  static std::string MoreGameLink();
  static void SetMoreGameLink(const std::string& link);

  static void RateApp();
  /// Shares the link to the game's page in the store.
  static void ShareApp();
  /// Opens the more-games link, or asks for a review when there is none.
  static void MoreGame();

  /// With "_" for every space.
  static std::string CheckStringLogEvent(std::string str);
};

}  // namespace fb
