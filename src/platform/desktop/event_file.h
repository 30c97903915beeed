#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/files.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/clock.h"
#include "platform/mailbox.h"

namespace fb {

/// A file of one JSON object a line. When it is full it becomes "<name>.1", in place of the one before.
class EventFile {
 public:
  static constexpr uintmax_t kMaxBytes = kMiB;

  explicit EventFile(std::filesystem::path file) : file_(std::move(file)) {}

  /// A line that cannot be written is lost; the first such loss is logged. When "<name>.1" cannot be made,
  /// a full file is emptied instead, and that is logged once.
  void Append(const std::string& line);

 private:
  std::filesystem::path file_;
  bool lossLogged_ = false, rotationLogged_ = false;
};

class FileAnalytics : public Analytics {
 public:
  explicit FileAnalytics(std::shared_ptr<EventFile> file) : file_(std::move(file)) {}

  void SetCollectionEnabled(bool enabled) override;
  void SetSessionTimeout(int seconds) override { sessionTimeout_ = std::chrono::seconds(seconds); }
  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override;

 private:
  void WriteProperties();

  std::shared_ptr<EventFile> file_;
  bool enabled_ = false;
  std::map<std::string, std::optional<std::string>> unwritten_;
  std::chrono::seconds sessionTimeout_ = std::chrono::seconds::max();
  std::optional<DateTime> sessionStart_;
  DateTime lastEvent_;
};

/// Every desktop installation counts as organic.
class FileAttribution : public Attribution {
 public:
  FileAttribution(Mailbox& mailbox, std::shared_ptr<EventFile> file)
      : mailbox_(mailbox), file_(std::move(file)) {}

  void Start(const AttributionConfig& config) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;

 private:
  Mailbox& mailbox_;
  std::shared_ptr<EventFile> file_;
};

}  // namespace fb
