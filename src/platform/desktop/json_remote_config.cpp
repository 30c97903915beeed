#include "platform/desktop/json_remote_config.h"

#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "platform/desktop/download.h"
#include "platform/desktop/files.h"

namespace fb {
namespace {

using Json = nlohmann::json;

/// Writing JSON out again recurses, so a server must not be able to choose the depth.
constexpr int kMaxDepth = 16;

/// Throws with the reason.
RemoteConfigService::Fetched ParseValues(const std::string& text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::runtime_error("it is nested too deeply");
    return true;
  };
  const Json document = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
  if (!document.is_object()) throw std::runtime_error("it is not a JSON object");

  RemoteConfigService::Fetched fetched;
  for (const auto& [key, value] : document.items()) {
    if (value.is_null() || value.is_array()) throw std::runtime_error("one of its values is null or a list");
    if (value.is_string()) fetched.texts.insert(key);
    fetched.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return fetched;
}

/// Throws with the reason, as ParseValues does.
std::string ReadJson(const std::filesystem::path& file, const char* ifAbsent) {
  try {
    return ReadFile(file).value_or(ifAbsent);
  } catch (const FileError& failure) {
    throw std::runtime_error(fmt::format("it {}", failure.what()));
  }
}

}  // namespace

struct JsonRemoteConfig::Transfer {
  std::stop_source stop;
  std::mutex mutex;
  std::optional<Outcome> outcome;  ///< set once, by the downloading thread
};

JsonRemoteConfig::JsonRemoteConfig(Mailbox& mailbox, Places places)
    : mailbox_(mailbox), places_(std::move(places)) {
  try {
    activated_ = ParseValues(ReadJson(places_.activatedFile, "{}")).values;
  } catch (const std::runtime_error& failure) {
    log::Warn("{} is ignored: {}.", places_.activatedFile.string(), failure.what());
  }
}

JsonRemoteConfig::~JsonRemoteConfig() {
  if (transfer_) transfer_->stop.request_stop();
}

void JsonRemoteConfig::CheckDependencies(std::function<void(bool)> done) {
  mailbox_.Post(std::bind_front(done, places_.url.empty() || PrepareDownloads()));
}

void JsonRemoteConfig::SetDefaults(Values defaults, Callback done) {
  defaults_ = std::move(defaults);
  mailbox_.Post(std::move(done));
}

void JsonRemoteConfig::Fetch(std::function<void(const Fetched*)> done) {
  const auto receive = [](const auto& read) -> Outcome {
    try {
      return ParseValues(read());
    } catch (const std::exception& failure) {
      return failure.what();
    }
  };
  if (places_.url.empty()) {
    // The bundled file is a small asset like any other, and reading it here makes every start alike.
    Outcome outcome = receive([&] { return ReadJson(places_.bundledFile, ""); });
    return mailbox_.Post([this, done, outcome] { Answer(outcome, done); });
  }

  // The thread is never joined: a file URL may name a pipe that nobody writes, and then curl waits in
  // open() for good. Such a thread ends with the process.
  transfer_ = std::make_shared<Transfer>();
  std::thread([transfer = transfer_, url = places_.url, receive] {
    Outcome outcome = receive([&] { return Download(url, transfer->stop.get_token()); });
    const std::lock_guard lock(transfer->mutex);
    transfer->outcome = std::move(outcome);
  }).detach();
  AwaitTransfer(std::move(done), Steady::now() + kDownloadLimit);
}

void JsonRemoteConfig::AwaitTransfer(std::function<void(const Fetched*)> done, Steady::time_point deadline) {
  mailbox_.Post([this, done = std::move(done), deadline, transfer = transfer_]() mutable {
    std::optional<Outcome> outcome;
    {
      const std::lock_guard lock(transfer->mutex);
      outcome = std::move(transfer->outcome);
    }
    if (!outcome && Steady::now() < deadline) return AwaitTransfer(std::move(done), deadline);
    if (!outcome) {
      transfer->stop.request_stop();
      outcome = fmt::format("no answer came within {} seconds", kDownloadLimit.count());
    }
    Answer(*std::move(outcome), done);
  });
}

void JsonRemoteConfig::Answer(Outcome outcome, const std::function<void(const Fetched*)>& done) {
  if (std::string* reason = std::get_if<std::string>(&outcome)) {
    log::Warn("The remote configuration was not fetched ({}). The last values stay.", *reason);
    return done(nullptr);
  }
  fetched_ = std::get<Fetched>(std::move(outcome));
  done(&fetched_);
}

void JsonRemoteConfig::Activate(const std::vector<std::string>& refused, Callback done) {
  Values values = fetched_.values;
  for (const std::string& key : refused) {
    values.erase(key);
    if (activated_.contains(key)) values[key] = activated_[key];
  }
  if (values != activated_) {
    activated_ = std::move(values);
    if (!ReplaceFile(places_.activatedFile, Json(activated_).dump(2))) {
      log::Info("The remote values last for this run only: {} cannot be written.",
                places_.activatedFile.string());
    }
  }
  mailbox_.Post(std::move(done));
}

std::string JsonRemoteConfig::GetValue(const std::string& key) const {
  for (const Values* values : {&activated_, &defaults_}) {
    if (values->contains(key)) return values->at(key);
  }
  return {};
}

}  // namespace fb
