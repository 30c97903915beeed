#include "platform/desktop/json_remote_config.h"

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

}  // namespace

JsonRemoteConfig::JsonRemoteConfig(Mailbox& mailbox, Places places)
    : mailbox_(mailbox), places_(std::move(places)) {
  try {
    activated_ = ParseValues(ReadFile(places_.activatedFile).value_or("{}")).values;
  } catch (const std::runtime_error& failure) {
    log::Warn("{} is ignored: {}.", places_.activatedFile.string(), failure.what());
  }
}

void JsonRemoteConfig::CheckDependencies(std::function<void(bool)> done) {
  mailbox_.Post(std::bind_front(done, places_.url.empty() || PrepareDownloads()));
}

void JsonRemoteConfig::SetDefaults(Values defaults, Callback done) {
  defaults_ = std::move(defaults);
  mailbox_.Post(std::move(done));
}

void JsonRemoteConfig::Fetch(std::function<void(const Fetched*)> done) {
  // The bundled file is a small asset like any other, and reading it here makes every start alike.
  if (places_.url.empty()) return Receive([&] { return ReadFile(places_.bundledFile).value_or(""); }, done);
  worker_ = std::jthread(
      [this, done](std::stop_token stop) { Receive([&] { return Download(places_.url, stop); }, done); });
}

void JsonRemoteConfig::Receive(const std::function<std::string()>& read,
                               std::function<void(const Fetched*)> done) {
  try {
    mailbox_.Post([this, done, values = ParseValues(read())] {
      fetched_ = values;
      done(&fetched_);
    });
  } catch (const std::exception& failure) {
    mailbox_.Post([done, reason = std::string(failure.what())] {
      log::Warn("The remote configuration was not fetched ({}). The last values stay.", reason);
      done(nullptr);
    });
  }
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
