#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/clock.h"

namespace fb {

/// One notification a day, by the player's clock. The field names are the JSON keys.
struct NotificationSetting {
  std::string NotificationString;
  int Hour = 0;
  int Minute = 0;

  bool IsTimeOfDay() const { return Hour >= 0 && Hour < 24 && Minute >= 0 && Minute < 60; }
  void Validate(Checker& check) const { check.That(IsTimeOfDay(), "Hour and Minute must be a time of day"); }
  RECORD(NotificationString, Hour, Minute)
};

struct ListNotificationSetting {
  std::vector<NotificationSetting> settings;

  RECORD(settings)
};

/// At every start, replaces the scheduled notifications by those of the next 31 days.
class AlarmManager : public Component {
 public:
  static inline Ref<AlarmManager> Ins;

  ListNotificationSetting NotificationSettings;

  void RegisterAlarm();
  /// Takes over the remote notification settings, or the last ones seen, and schedules anew.
  void OnConfigInitComplete();
  static DateTime GetFireTickAfterDays(int days, int hour, int minute);

  void Awake() override;
  void Start() override { RegisterAlarm(); }

  COMPONENT(AlarmManager, Component, NotificationSettings)

 private:
  Routine AllUnRegister();
  Routine RegisterDailyAlarm();
  /// False, with a warning, for a text that is not a list of settings.
  bool ReadSettings(const std::string& json);
};

}  // namespace fb
