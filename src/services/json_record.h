#pragma once

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/templates/fields.h"
#include "services/text.h"

// Reads a RECORD from JSON by the same field names that templates use. The JSON type is a template
// parameter, so that only the few source files that parse JSON pay for its header.

namespace fb {

template <class Json>
class JsonRecordReader {
 public:
  /// False unless the text is an object whose members fit the record's fields. Fields that it lacks keep
  /// their values, and members that the record lacks are ignored.
  template <Record T>
  static bool Parse(const std::string& text, T& record) {
    return Read(Json::parse(text, nullptr, /*allow_exceptions=*/false), record);
  }

  /// What RECORD calls.
  template <class... T>
  void Add(std::string_view names, T&... fields) {
    (ReadNext(names, fields), ...);
  }

 private:
  explicit JsonRecordReader(const Json& object) : object_(object) {}

  template <class T>
  void ReadNext(std::string_view& names, T& field) {
    const size_t comma = names.find(',');
    const auto member = object_.find(Trim(names.substr(0, comma)));
    names.remove_prefix(comma + 1);
    if (member != object_.end() && !Read(*member, field)) fits_ = false;
  }

  template <class T>
  static bool Read(const Json& json, T& value) {
    if constexpr (Record<T>) {
      if (!json.is_object()) return false;
      JsonRecordReader reader(json);
      value.ListFields(reader);
      return reader.fits_;
    } else if constexpr (std::is_enum_v<T>) {
      int number = 0;
      if (!Read(json, number) || number < 0 || number >= std::ssize(kEnumNames<T>) + kFirstNamedValue)
        return false;
      value = static_cast<T>(number);
      return !EnumName(value).empty();
    } else if constexpr (std::is_same_v<T, bool>) {
      return json.is_boolean() && (json.get_to(value), true);
    } else if constexpr (std::is_same_v<T, int>) {
      return json.is_number_integer() && json == json.get_to(value);
    } else if constexpr (std::is_same_v<T, float>) {
      return json.is_number() && std::isfinite(json.get_to(value));
    } else {
      return json.is_string() && (json.get_to(value), true);
    }
  }

  template <class T>
  static bool Read(const Json& json, std::vector<T>& list) {
    if (!json.is_array()) return json.is_null();
    list.clear();
    for (const Json& item : json) {
      if (!Read(item, list.emplace_back())) return false;
    }
    return true;
  }

  const Json& object_;
  bool fits_ = true;
};

}  // namespace fb
