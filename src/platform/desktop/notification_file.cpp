/*
 * Holds scheduled notifications in a map by id and mirrors them in a JSON file, which the
 * constructor reads back. Changes reach the map at once. The file is rewritten whole after a few
 * mailbox deliveries without a further change, or on destruction if a change is still unsaved.
 */
#include "platform/desktop/notification_file.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "platform/desktop/files.h"
#include "platform/platform.h"

namespace fb {

using Json = nlohmann::ordered_json;

NotificationFile::NotificationFile(Mailbox& mailbox, std::filesystem::path file)
    : mailbox_(mailbox), file_(std::move(file)) {
  try {
    for (const Json& item : Json::parse(ReadFile(file_).value_or("[]"))) {
      schedule_[item.at("id")] = {ParseUtc(item.at("time")).value(), item.at("title"), item.at("message"),
                                  item.at("channel")};
    }
  } catch (const FileError& failure) {
    log::Warn("{} {}, and counts as empty.", file_.string(), failure.what());
  } catch (const std::exception&) {
    // Entries ahead of the bad one are already in the map, so they go too.
    schedule_.clear();
    log::Warn("{} cannot be read, and counts as empty.", file_.string());
  }
}

void NotificationFile::Send(const Notification& notification) {
  // Stored as a point in time, so the delay still holds after a restart; a repeated id replaces
  // its entry.
  schedule_[notification.id] = {platform().clock->Now() + notification.delay, notification.title,
                                notification.message, notification.channel};
  SaveSoon();
}

void NotificationFile::CancelPending(int id) {
  if (schedule_.erase(id)) SaveSoon();
}

void NotificationFile::ClearShown() {
  const DateTime now = platform().clock->Now();
  if (std::erase_if(schedule_, [=](const auto& entry) { return entry.second.time <= now; })) SaveSoon();
}

void NotificationFile::SaveSoon() {
  quietFrames_ = 0;
  // Only the first unsaved change starts the chain of posts; later ones just reset its count.
  if (!std::exchange(unsaved_, true)) SaveWhenQuiet();
}

void NotificationFile::SaveWhenQuiet() {
  constexpr int kQuietFrames = 5;
  // Counting from 0, five calls post again and the sixth saves.
  if (++quietFrames_ > kQuietFrames) return Save();
  mailbox_.Post([this] { SaveWhenQuiet(); });
}

void NotificationFile::Save() {
  // Cleared before writing, so a failed write is repeated only after another change.
  if (!std::exchange(unsaved_, false)) return;
  Json list = Json::array();
  for (const auto& [id, entry] : schedule_) {
    list.push_back({{"id", id},
                    {"time", FormatUtc(entry.time)},
                    {"title", entry.title},
                    {"message", entry.message},
                    {"channel", entry.channel}});
  }
  // Without the replace handler, invalid UTF-8 would make dump throw, even inside the destructor.
  if (!ReplaceFile(file_, list.dump(2, ' ', false, Json::error_handler_t::replace)) &&
      !std::exchange(lossLogged_, true)) {
    log::Info("Notifications are not kept: {} cannot be written.", file_.string());
  }
}

}  // namespace fb
