#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// Main thread only. An error means a fault in the game or its data: tests and the monkey fail on one.
namespace fb::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string text);
/// Debug lines are dropped unless this is on; it starts off.
void SetDebugEnabled(bool enabled);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While one lives, lines are kept in it instead of being printed. Several may listen at once.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;

  std::vector<std::string> Lines(Level level) const;
  int Count(Level level) const { return static_cast<int>(Lines(level).size()); }
  bool Contains(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Write(Level, std::string);
  std::vector<std::pair<Level, std::string>> lines_;
};

}  // namespace fb::log
