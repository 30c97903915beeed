#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/key_value_store.h"

namespace fb {

/// A store in one database file. Reads come from memory and each write is committed before it returns.
///
/// It never stops the game: a damaged file is set aside and a fresh one begun, and where nothing can be
/// written the values last for this run only. Either way there is one warning.
class SqliteStore : public KeyValueStore {
 public:
  /// Creates the file's folder if need be.
  explicit SqliteStore(const std::filesystem::path& file);
  ~SqliteStore() override;

  bool HasKey(const std::string& key) const override { return values_.contains(key); }
  std::vector<std::string> KeysStartingWith(const std::string& prefix) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;

  void SetInt(const std::string& key, int value) override { Set(key, value); }
  void SetFloat(const std::string& key, float value) override { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
  void DeleteKey(const std::string& key) override;

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::unordered_map<std::string, Value>;
  class Database;

  void Open();
  template <class T>
  T Get(const std::string& key, const T& fallback) const;
  void Set(const std::string& key, Value value);
  /// Brings the file's row for `key` in line with memory.
  void Save(const std::string& key);
  void WarnUnsaved(const char* reason);

  std::filesystem::path file_;
  Values values_;
  std::unique_ptr<Database> database_;  ///< none if the file could not be opened
  bool warned_ = false;
};

}  // namespace fb
