#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/platform.h"

namespace fb {

/// The game's memory of the notifications that it has scheduled. It hands out their identifiers, and a
/// notification replaces the one registered under the same key. Every change is stored at once.
class Alarm {
 public:
  struct Entry {
    int index = 0;  ///< the notification's identifier
    std::string title, msg;
    DateTime date = platform().clock->Now();
  };

  /// Reads the stored registry. The first use of this class does it.
  static void Init();
  static int AlarmCount() { return Entries().size(); }

  /// A time that is not in the future is skipped.
  static void Register(const std::string& key, const std::string& title, const std::string& message,
                       DateTime alarmTime, bool isSoundEnabled = false);
  static void Register(const std::string& key, const std::string& title, const std::string& message,
                       double intervalHours, bool isSoundEnabled = false);
  static void Unregister(const std::string& key);
  /// Takes back every notification, pending or on show, and forgets every key.
  static void AllUnregister();

 private:
  static constexpr char PREFIX[] = "ALARM_";

  static std::vector<Entry>& Entries();
  static void Replace(const std::string& key, const std::string& title, const std::string& message,
                      DateTime date, bool isSoundEnabled);
  /// Gives the lowest identifier that was free.
  static int RegisterInternal(const std::string& title, const std::string& message, DateTime date,
                              bool isSoundEnabled = false);
  static void UnregisterInternal(int index);
  static std::vector<Entry> GetUnregisterEntrys(int index);
  static void Save();

  static std::vector<Entry> entrys;
  static inline Ref<Platform> loadedFrom;  ///< whose store `entrys` mirrors
};

/// Passes the registry's changes on to the device.
struct AlarmAndroid {
  static void Init() {}
  /// Every notification makes a sound, whatever `isSoundEnabled` says.
  static void Register(int index, const std::string& title, const std::string& message, DateTime date,
                       bool isSoundEnabled);
  static void Unregister(const std::vector<Alarm::Entry>& unregisterEntrys, int index);
  static void AllUnregister(const std::vector<Alarm::Entry>& entrys);
};

}  // namespace fb
