/*
 * Sends log lines to standard error or, while captures live, to each of them instead. A Capture
 * enters itself in a shared list when built and leaves it when destroyed, and Write consults that
 * list for each line.
 */
#include "engine/log.h"

#include <algorithm>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace fb::log {
namespace {

bool debugEnabled = false;
std::vector<Capture*> captures;

spdlog::logger MakeConsole() {
  spdlog::logger console("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
  console.set_pattern("%^%l%$: %v");
  // A spdlog logger starts at info, which would swallow the debug lines that Write lets through.
  console.set_level(spdlog::level::debug);
  return console;
}

}  // namespace

void Write(Level level, std::string text) {
  // This comes before the captures, so they do not get dropped debug lines either.
  if (level == Level::Debug && !debugEnabled) return;
  for (Capture* capture : captures) capture->lines_.emplace_back(level, text);
  if (!captures.empty()) return;

  static spdlog::logger console = MakeConsole();
  // Indexed by the value of Level, so the order must match that enum: Warn is 2 and picks warn.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  console.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text));
}

void SetDebugEnabled(bool enabled) { debugEnabled = enabled; }

// The list holds this object's address, so the destructor has to take it out again before the
// memory goes.
Capture::Capture() { captures.push_back(this); }

Capture::~Capture() { std::erase(captures, this); }

std::vector<std::string> Capture::Lines(Level level) const {
  std::vector<std::string> found;
  for (const auto& [lineLevel, text] : lines_) {
    if (lineLevel == level) found.push_back(text);
  }
  return found;
}

bool Capture::Contains(std::string_view text) const {
  return std::ranges::any_of(lines_,
                             [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

}  // namespace fb::log
