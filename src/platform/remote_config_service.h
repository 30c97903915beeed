#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/event.h"

namespace fb {

/// Values that can be changed from afar, each held as text. Fetched values count only once activated, and
/// then last until others are, across runs. Answers come on the main thread, never inside the call.
class RemoteConfigService {
 public:
  using Values = std::map<std::string, std::string>;
  struct Fetched {
    Values values;
    /// The keys whose value came as text, rather than as a number, a switch or an object.
    std::set<std::string> texts;
  };

  virtual ~RemoteConfigService() = default;

  /// Whether this service and analytics can run on the device.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  virtual void SetDefaults(Values defaults, Callback done) = 0;

  /// Always asks the server. It gives none if that failed, which the service has then logged.
  virtual void Fetch(std::function<void(const Fetched* fetched)> done) = 0;
  /// Puts the last fetched values in force, but for the `refused` keys, which stay as they were.
  virtual void Activate(const std::vector<std::string>& refused, Callback done) = 0;

  /// The activated value, else the default, else nothing.
  virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace fb
