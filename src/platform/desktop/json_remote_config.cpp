#include "platform/desktop/json_remote_config.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string_view>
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

/// How deep objects and lists nest in a JSON text. Measured before parsing, as the parser's own way to
/// watch the depth walks the members of an object each time one of them ends.
int Depth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      if (c == '\\') ++i;
      inText = c != '"';
    } else if (c == '"') {
      inText = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

/// Throws with the reason.
RemoteConfigService::Fetched ParseValues(const std::string& text) {
  if (Depth(text) > kMaxDepth) throw std::runtime_error("it is nested too deeply");
  const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) throw std::runtime_error("it is not a JSON object");

  RemoteConfigService::Fetched fetched;
  for (const auto& [key, value] : document.items()) {
    if (value.is_null() || value.is_array()) throw std::runtime_error("one of its values is null or a list");
    if (value.is_string()) fetched.texts.insert(key);
    fetched.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return fetched;
}

/// The kept values as their file, compact, each value written as it came rather than as text: an object
/// written as text would grow by its every quote. None if the next start would not read it back as it is.
std::optional<std::string> KeptText(const RemoteConfigService::Fetched& kept) {
  try {
    Json document = Json::object();
    for (const auto& [key, value] : kept.values) {
      Json raw = kept.texts.contains(key) ? Json() : Json::parse(value, nullptr, /*allow_exceptions=*/false);
      document[key] = raw.is_discarded() || raw.is_null() ? Json(value) : std::move(raw);
    }
    std::string text = document.dump();
    if (text.size() <= kMiB && ParseValues(text).values == kept.values) return text;
  } catch (const std::exception&) {
    // Not kept, then.
  }
  return std::nullopt;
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
    activated_ = ParseValues(ReadJson(places_.activatedFile, "{}"));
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
  Fetched next = fetched_;
  for (const std::string& key : refused) {
    next.values.erase(key);
    next.texts.erase(key);
    if (const auto old = activated_.values.find(key); old != activated_.values.end()) {
      next.values.insert(*old);
      if (activated_.texts.contains(key)) next.texts.insert(key);
    }
  }
  if (next.values != activated_.values) {
    activated_ = std::move(next);
    const std::optional<std::string> text = KeptText(activated_);
    if (!text) {
      log::Info("The remote values last for this run only: kept, they would be more than {} of {}.",
                DescribeBytes(kMiB), places_.activatedFile.string());
    } else if (!ReplaceFile(places_.activatedFile, *text)) {
      log::Info("The remote values last for this run only: {} cannot be written.",
                places_.activatedFile.string());
    }
  }
  mailbox_.Post(std::move(done));
}

std::string JsonRemoteConfig::GetValue(const std::string& key) const {
  for (const Values* values : {&activated_.values, &defaults_}) {
    if (values->contains(key)) return values->at(key);
  }
  return {};
}

}  // namespace fb
