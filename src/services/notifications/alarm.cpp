/*
 * Keeps three things in step: the list of notifications in memory, its JSON text in the key-value
 * store, and the device's own schedule. Callers use keys; a record under the prefixed key holds
 * the identifier, and the identifier finds the entry in the list. The other methods reach the list
 * through Entries(), which loads it at the first use and again when the platform object has
 * changed. A change to the list is followed by Save, which writes the whole list anew.
 */
#include "services/notifications/alarm.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "platform/notifications.h"

namespace fb {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kRegistryKey[] = "Alarm";

/// The stored form is printable ASCII without "<", and its hex digits are upper case.
std::string ToStoredText(const Json& json) {
  // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw and stop the
  // save.
  const std::string plain = json.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
  std::string text;
  for (size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] == '<') {
      text += "\\u003C";
      continue;
    }
    text += plain[i];
    if (plain[i] != '\\') continue;
    text += plain[++i];
    for (int digits = plain[i] == 'u' ? 4 : 0; digits > 0; --digits) text += std::toupper(plain[++i]);
  }
  return text;
}

/// Throws if the text is not a registry.
std::vector<Alarm::Entry> FromStoredText(const std::string& text) {
  const Json list = Json::parse(text);
  std::vector<Alarm::Entry> entries;
  // get_ref throws when the text is valid JSON but no array. A missing member, one of the wrong
  // type and an unreadable date throw too.
  for (const Json& item : list.get_ref<const Json::array_t&>()) {
    entries.push_back(
        {item.at("index"), item.at("title"), item.at("msg"), ParseUtc(item.at("date")).value()});
  }
  return entries;
}

}  // namespace

std::vector<Alarm::Entry> Alarm::entrys;

void Alarm::Init() {
  // Set before the reading, so that a registry that cannot be read is not tried again at each use.
  loadedFrom = &platform();
  entrys.clear();
  AlarmAndroid::Init();
  if (!platform().store->HasKey(kRegistryKey)) return;
  try {
    // Assigned only after the whole text has been read: one bad entry leaves the list empty, not
    // half filled.
    entrys = FromStoredText(platform().store->GetString(kRegistryKey));
  } catch (const std::exception&) {
    log::Warn("The list of scheduled notifications cannot be read, and counts as empty.");
  }
}

void Alarm::Register(const std::string& key, const std::string& title, const std::string& message,
                     DateTime alarmTime, bool isSoundEnabled) {
  // Leaves before Replace, so a notification already registered under the key stays.
  if (alarmTime <= platform().clock->Now()) return;
  Replace(key, title, message, alarmTime, isSoundEnabled);
}

void Alarm::Register(const std::string& key, const std::string& title, const std::string& message,
                     double intervalHours, bool isSoundEnabled) {
  // Rounds to whole seconds: 1.5 hours are 5400 s.
  const std::chrono::seconds interval(std::llround(intervalHours * 60 * 60));
  Replace(key, title, message, platform().clock->Now() + interval, isSoundEnabled);
}

void Alarm::Unregister(const std::string& key) {
  KeyValueStore& store = *platform().store;
  if (!store.HasKey(PREFIX + key)) return;
  UnregisterInternal(store.GetInt(PREFIX + key));
  store.DeleteKey(PREFIX + key);
}

void Alarm::AllUnregister() {
  AlarmAndroid::AllUnregister(Entries());
  // A record left behind would later cancel whichever notification has its identifier by then. Cancelling
  // by the records as well reaches what an unreadable registry has forgotten.
  KeyValueStore& store = *platform().store;
  for (const std::string& record : store.KeysStartingWith(PREFIX)) {
    AlarmAndroid::Unregister({}, store.GetInt(record));
    store.DeleteKey(record);
  }
  Entries().clear();
  Save();
}

std::vector<Alarm::Entry>& Alarm::Entries() {
  if (loadedFrom != &platform()) Init();
  return entrys;
}

void Alarm::Replace(const std::string& key, const std::string& title, const std::string& message,
                    DateTime date, bool isSoundEnabled) {
  // Must come first. It frees the old identifier for the new notification, and run later it would
  // delete the record that the next line writes.
  Unregister(key);
  platform().store->SetInt(PREFIX + key, RegisterInternal(title, message, date, isSoundEnabled));
}

int Alarm::RegisterInternal(const std::string& title, const std::string& message, DateTime date,
                            bool isSoundEnabled) {
  std::vector<Entry>& entries = Entries();
  // After sorting, the first position whose entry has another index is the lowest free one: with
  // 0, 1 and 3 the walk stops at 2. Without a gap it ends at the size of the list.
  std::ranges::sort(entries, {}, &Entry::index);
  int index = 0;
  while (index < std::ssize(entries) && entries[index].index == index) ++index;
  entries.push_back({index, title, message, date});
  AlarmAndroid::Register(index, title, message, date, isSoundEnabled);
  Save();
  return index;
}

void Alarm::UnregisterInternal(int index) {
  // Takes a copy of the matching entries, so it has to run before they are erased.
  AlarmAndroid::Unregister(GetUnregisterEntrys(index), index);
  std::erase_if(Entries(), [=](const Entry& entry) { return entry.index == index; });
  Save();
}

std::vector<Alarm::Entry> Alarm::GetUnregisterEntrys(int index) {
  std::vector<Entry> found = Entries();
  std::erase_if(found, [=](const Entry& entry) { return entry.index != index; });
  return found;
}

void Alarm::Save() {
  Json list = Json::array();
  for (const auto& [index, title, msg, date] : Entries()) {
    // The member names must match those that FromStoredText asks for, or the next start finds the
    // registry unreadable.
    list.push_back({{"index", index}, {"title", title}, {"msg", msg}, {"date", FormatUtc(date)}});
  }
  platform().store->SetString(kRegistryKey, ToStoredText(list));
}

void AlarmAndroid::Register(int index, const std::string& title, const std::string& message, DateTime date,
                            bool /*isSoundEnabled*/) {
  // The device is given a delay and not a time, so the date is measured against the clock at this
  // moment.
  platform().notifications->Send({.id = index,
                                  .delay = date - platform().clock->Now(),
                                  .title = title,
                                  .message = message,
                                  .background = kWhite,
                                  .sound = true,
                                  .vibration = true,
                                  .lights = true,
                                  .channel = "default"});
}

void AlarmAndroid::Unregister(const std::vector<Alarm::Entry>& /*unregisterEntrys*/, int index) {
  platform().notifications->CancelPending(index);
}

void AlarmAndroid::AllUnregister(const std::vector<Alarm::Entry>& entrys) {
  platform().notifications->ClearShown();
  for (const Alarm::Entry& entry : entrys) platform().notifications->CancelPending(entry.index);
}

}  // namespace fb
