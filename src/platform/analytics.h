#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fb {

struct EventParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};
using EventParameters = std::vector<EventParameter>;

/// Takes reports on how the game is played. Nothing is recorded until collection is switched on.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  /// After this long without a report, the next one begins a new session.
  virtual void SetSessionTimeout(int seconds) = 0;

  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
  /// No value clears the property. One that is set while collection is off counts once it is on.
  virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;
};

}  // namespace fb
