#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace fb {

/// Enumerators from this value up have names, so that -1 can stand for none.
inline constexpr int kFirstNamedValue = -1;
using EnumNames = std::array<std::string_view, 33>;

namespace detail {

/// Reads the name out of the compiler's own signature: "[with auto Value = fb::Ease::Linear]".
template <auto Value>
constexpr auto EnumeratorName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_suffix(1);
  name.remove_prefix(name.find_last_of(":) ") + 1);
  const bool unnamed = name[0] == '-' || (name[0] >= '0' && name[0] <= '9');
  return unnamed ? std::string_view() : name;
}

template <class Enum, int... Index>
constexpr EnumNames NamesOf(std::integer_sequence<int, Index...>) {
  return {EnumeratorName<static_cast<Enum>(Index + kFirstNamedValue)>()...};
}

}  // namespace detail

/// The names of an `enum class`, by value; values without an enumerator have an empty one.
template <class Enum>
inline constexpr EnumNames kEnumNames =
    detail::NamesOf<Enum>(std::make_integer_sequence<int, EnumNames().size()>());

template <class Enum>
std::string_view EnumName(Enum value) {
  return kEnumNames<Enum>.at(static_cast<int>(value) - kFirstNamedValue);
}

}  // namespace fb
