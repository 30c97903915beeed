#pragma once

#include <filesystem>
#include <map>

#include "platform/clock.h"
#include "platform/mailbox.h"
#include "platform/notifications.h"

namespace fb {

/// Keeps the schedule as a JSON list of {id, time, title, message, channel}. Nothing pops up on a desktop.
class NotificationFile : public Notifications {
 public:
  NotificationFile(Mailbox& mailbox, std::filesystem::path file);
  ~NotificationFile() override { Save(); }

  void Send(const Notification& notification) override;
  void CancelPending(int id) override;
  void ClearShown() override;

 private:
  struct Scheduled {
    DateTime time;
    std::string title, message, channel;
  };

  /// A schedule arrives over many frames, and is saved once it has stopped changing.
  void SaveSoon();
  void SaveWhenQuiet();
  void Save();

  Mailbox& mailbox_;
  std::filesystem::path file_;
  std::map<int, Scheduled> schedule_;
  bool unsaved_ = false;
  int quietFrames_ = 0;
  bool lossLogged_ = false;
};

}  // namespace fb
