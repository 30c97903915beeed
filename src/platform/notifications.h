#pragma once

#include <chrono>
#include <string>

#include "engine/math.h"

namespace fb {

struct Notification {
  int id = 0;
  std::chrono::seconds delay{0};
  std::string title, message;
  Color background;
  bool sound = false, vibration = false, lights = false;
  std::string channel;
};

/// Local notifications. Those that are pending outlive the game.
class Notifications {
 public:
  virtual ~Notifications() = default;

  /// Replaces a pending one of the same id.
  virtual void Send(const Notification& notification) = 0;
  virtual void CancelPending(int id) = 0;
  /// Takes away those that have fired.
  virtual void ClearShown() = 0;
};

}  // namespace fb
