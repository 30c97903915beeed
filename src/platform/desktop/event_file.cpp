/*
 * Records analytics and attribution as lines of JSON in a local file. FileAnalytics and
 * FileAttribution turn their calls into objects through Line, which stamps them with time and
 * type, and pass them to an EventFile that bounds the file's size. Events logged while collection
 * is off are dropped, whereas user properties wait in memory until it is on.
 */
#include "platform/desktop/event_file.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "platform/platform.h"

namespace fb {
namespace {

using Json = nlohmann::ordered_json;

std::string Line(const char* type, const Json& members) {
  Json line = {{"time", FormatUtc(platform().clock->Now())}, {"type", type}};
  line.update(members);
  // The replace handler puts a substitute character for invalid UTF-8, where the default would
  // throw.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

}  // namespace

void EventFile::Append(const std::string& line) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file_, error);
  bool restart = false;
  // The newline is not in line.size(), so >= leaves room for it. With 1,048,500 bytes in the file,
  // a line of 75 fills it to exactly 1 MiB, and one of 76 starts a new file. A file that does not
  // exist yet sets `error` and skips this.
  if (!error && size + line.size() >= kMaxBytes) {
    const std::filesystem::path older = file_.string() + ".1";
    std::filesystem::rename(file_, older, error);
    // Without a place for the older events they are dropped, so that the file stays within its bound.
    restart = bool(error);
    if (restart && !std::exchange(rotationLogged_, true)) {
      log::Info("{} cannot be made ({}), so {} starts anew whenever it is full.", older.string(),
                error.message(), file_.string());
    }
  }

  std::ofstream out(file_, restart ? std::ios::trunc : std::ios::app);
  // Flushing here makes a failed write show in `out` at once.
  out << line + '\n' << std::flush;
  if (!out && !std::exchange(lossLogged_, true)) {
    log::Info("Events are not recorded: {} cannot be written.", file_.string());
  }
}

void FileAnalytics::SetCollectionEnabled(bool enabled) {
  enabled_ = enabled;
  WriteProperties();
}

void FileAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  if (!enabled_) return;
  const DateTime now = platform().clock->Now();
  // The gap counts from the last event, not from the session's start. With a timeout of 30
  // seconds, events at 0, 20 and 45 share the session that began at 0, and one at 80 begins
  // another.
  if (!sessionStart_ || now - lastEvent_ > sessionTimeout_) sessionStart_ = now;
  lastEvent_ = now;

  Json values = Json::object();
  for (const EventParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  file_->Append(Line("event", {{"session", FormatUtc(*sessionStart_)}, {"name", name}, {"params", values}}));
}

void FileAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
  // Until it is written, a newer value for the same name replaces the older one; an empty value is
  // written as null.
  unwritten_[name] = value;
  WriteProperties();
}

void FileAnalytics::WriteProperties() {
  if (!enabled_) return;
  // The exchange empties the map, so each pending value is written once.
  for (const auto& [name, value] : std::exchange(unwritten_, {})) {
    file_->Append(Line("property", {{"name", name}, {"value", OrNull(value)}}));
  }
}

void FileAttribution::Start(const AttributionConfig& config) {
  mailbox_.Post([onChanged = config.onChanged] {
    // The record lives only for this call, so the handler must copy what it wants to keep.
    const AttributionRecord record{.network = "Organic"};
    Call(onChanged, &record);
  });
}

void FileAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  const bool mediated = revenue.source == AdRevenue::Source::Mediation;
  file_->Append(Line("revenue", {{"source", mediated ? "mediation" : "second_network"},
                                 {"amount", revenue.amount},
                                 {"currency", revenue.currencyCode},
                                 {"network", revenue.network},
                                 {"unit", revenue.unit},
                                 {"placement", OrNull(revenue.placement)}}));
}

}  // namespace fb
