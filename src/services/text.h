#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

struct MyAPIExtention {
  /// A remote text without its carriage returns; an absent one is empty.
  static std::string CheckCorrect(const std::optional<std::string>& input) {
    std::string text = input.value_or("");
    std::erase(text, '\r');
    return text;
  }
};

inline std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

/// The finite number that the whole text spells, blanks aside. The device's locale plays no part.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace fb
