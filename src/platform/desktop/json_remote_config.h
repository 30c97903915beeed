#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <variant>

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
  /// Leaves a download that is still going to end on its own, without waiting for it.
  ~JsonRemoteConfig() override;

  void CheckDependencies(std::function<void(bool)> done) override;
  void SetDefaults(Values defaults, Callback done) override;
  void Fetch(std::function<void(const Fetched*)> done) override;
  void Activate(const std::vector<std::string>& refused, Callback done) override;
  std::string GetValue(const std::string& key) const override;

 private:
  using Steady = std::chrono::steady_clock;
  /// The values, or why there are none.
  using Outcome = std::variant<Fetched, std::string>;
  struct Transfer;

  /// Looks in each delivery of the mailbox whether the download is over, and gives up at the deadline:
  /// a URL can name what never answers, and curl's own limit does not cover every wait.
  void AwaitTransfer(std::function<void(const Fetched*)> done, Steady::time_point deadline);
  void Answer(Outcome outcome, const std::function<void(const Fetched*)>& done);

  Mailbox& mailbox_;
  Places places_;
  Values defaults_;
  Fetched fetched_, activated_;
  /// Shared with the thread that downloads, which may outlive this.
  std::shared_ptr<Transfer> transfer_;
};

}  // namespace fb
