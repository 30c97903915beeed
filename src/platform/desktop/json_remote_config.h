#pragma once

#include <filesystem>
#include <thread>

#include "platform/mailbox.h"
#include "platform/remote_config_service.h"

namespace fb {

/// Remote configuration from one JSON object. A member is a text, a number, a boolean, or an object that
/// stands for its own JSON text.
class JsonRemoteConfig : public RemoteConfigService {
 public:
  struct Places {
    std::string url;
    std::filesystem::path bundledFile;  ///< fetched when there is no URL
    std::filesystem::path activatedFile;
  };

  JsonRemoteConfig(Mailbox& mailbox, Places places);

  void CheckDependencies(std::function<void(bool)> done) override;
  void SetDefaults(Values defaults, Callback done) override;
  void Fetch(std::function<void(const Fetched*)> done) override;
  void Activate(const std::vector<std::string>& refused, Callback done) override;
  std::string GetValue(const std::string& key) const override;

 private:
  /// Runs `read`, on any thread, and posts what comes of it.
  void Receive(const std::function<std::string()>& read, std::function<void(const Fetched*)> done);

  Mailbox& mailbox_;
  Places places_;
  Values defaults_, activated_;
  Fetched fetched_;
  std::jthread worker_;  ///< last, so that it has ended before the rest goes
};

}  // namespace fb
