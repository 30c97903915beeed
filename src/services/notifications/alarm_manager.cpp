/*
 * Schedules the daily notifications through Alarm and takes their settings from the remote
 * configuration. Each new schedule stops the running routines, clears what was registered and then
 * writes the days one by one over many frames. Accepted remote settings are stored as text, so
 * that a later start without usable remote settings can fall back on them.
 */
#include "services/notifications/alarm_manager.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "services/ads/ad_manager.h"
#include "services/json_record.h"
#include "services/manager.h"
#include "services/notifications/alarm.h"
#include "services/remote_config_manager.h"
#include "services/static_class.h"

namespace fb {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDaysAhead = 31;

std::string ToJson(const ListNotificationSetting& list) {
  Json settings = Json::array();
  for (const auto& [text, hour, minute] : list.settings) {
    settings.push_back({{"NotificationString", text}, {"Hour", hour}, {"Minute", minute}});
  }
  return Json{{"settings", settings}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void AlarmManager::Awake() { KeepFirst(Ins, *this); }

void AlarmManager::RegisterAlarm() {
  StopAllRoutines();  // a schedule that is still being written is out of date
  // The clearing is started first, because run after the registration it would wipe the new
  // notifications.
  StartRoutine(AllUnRegister());
  StartRoutine(RegisterDailyAlarm());
}

DateTime AlarmManager::GetFireTickAfterDays(int days, int hour, int minute) {
  return AtLocalTime(platform().clock->Today() + std::chrono::days(days), hour, minute);
}

Routine AlarmManager::AllUnRegister() {
  Alarm::AllUnregister();
  co_return;
}

Routine AlarmManager::RegisterDailyAlarm() {
  const std::string title = platform().productName;
  // A copy, as this routine runs over many frames and the member can be replaced meanwhile.
  const std::vector<NotificationSetting> settings = NotificationSettings.settings;
  for (int day = 0; day < kDaysAhead; ++day) {
    for (size_t i = 0; i < settings.size(); ++i) {
      const NotificationSetting& setting = settings[i];
      // Two settings with the same time share a key such as DailyAlarm_0_9_30, so the later one
      // replaces the earlier. On day 0, times already past are skipped by Register.
      Alarm::Register(fmt::format("DailyAlarm_{}_{}_{}", day, setting.Hour, setting.Minute), title,
                      fmt::format("{0} {1} {0}", i % 2 == 0 ? "⭐" : "⏰", setting.NotificationString),
                      GetFireTickAfterDays(day, setting.Hour, setting.Minute));
      // With two settings a day takes three frames, and the whole schedule 31 * 3 = 93.
      co_await NextFrame();  // each one rewrites the whole registry
    }
    co_await NextFrame();
  }
}

void AlarmManager::OnConfigInitComplete() {
  constexpr std::string_view kNoOverride = RemoteConfigManager::kNoOverride;
  const std::string key = AdManager::Ins->androidConfigKey + RemoteConfigManager::kNotificationSuffix;
  const std::string remote = MyAPIExtention::CheckCorrect(platform().remoteConfig->GetValue(key));
  log::Debug("Key {}: {}", key, remote);

  KeyValueStore& store = *platform().store;
  // Only a text that has been read successfully is stored, so a bad remote value cannot push out
  // the last good one.
  if (remote != kNoOverride && ReadSettings(remote)) {
    store.SetString(StaticClass::ALARM_SETTING, remote);
  } else if (const std::string last = store.GetString(StaticClass::ALARM_SETTING, kNoOverride.data());
             last != kNoOverride) {
    ReadSettings(last);
  } else {
    store.SetString(StaticClass::ALARM_SETTING, ToJson(NotificationSettings));
  }
  RegisterAlarm();
}

bool AlarmManager::ReadSettings(const std::string& json) {
  // Filled apart from the member, because Parse may have written some fields before it fails. An
  // object without "settings" is accepted as an empty list, which schedules nothing.
  ListNotificationSetting list;
  if (!JsonRecordReader<Json>::Parse(json, list) ||
      !std::ranges::all_of(list.settings, &NotificationSetting::IsTimeOfDay)) {
    log::Warn("Notification settings that cannot be read are ignored.");
    return false;
  }
  NotificationSettings = std::move(list);
  return true;
}

}  // namespace fb
