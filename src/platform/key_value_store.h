#pragma once

#include <string>
#include <vector>

namespace fb {

/// What the game keeps between runs. A write is safe once it has returned, unless the store has said that it
/// cannot save. A number reads as an int or a float alike, as an int being the whole number at or below it,
/// within an int's range. A key that is missing, or holds text where a number is asked for or the reverse,
/// reads as the fallback.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::vector<std::string> KeysStartingWith(const std::string& prefix) const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
};

}  // namespace fb
