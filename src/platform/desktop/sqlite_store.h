#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/key_value_store.h"

namespace fb {

/// A store in one database file. Reads come from memory and each write is committed before it returns.
///
/// It never stops the game: a damaged file is set aside and a fresh one begun, and where nothing can be
/// written the values last for this run only. Either way there is one warning. A write that fails for a
/// while, as on a full disk or while another program holds the file, is kept and made with the next one
/// that succeeds, or else at the close. A file that is deleted or replaced while the game runs is left
/// alone from then on, as the folder may have been cleared on purpose, or be another game's by now.
///
/// What the file holds is what the game shows, even where the file can only be read. When it can be
/// opened again after a failure, the run's own changes stand over its rows and it has the rest. A file
/// that cannot be read at all at the start is never written in that run, as the run would build on
/// first-start values and set the saved progress back.
class SqliteStore : public KeyValueStore {
 public:
  /// Creates the file's folder if need be.
  explicit SqliteStore(const std::filesystem::path& file);
  /// Makes a last try at the writes that failed.
  ~SqliteStore() override;

  /// Why no store could ever open `file`, if that is so: the database has a limit of its own on the length
  /// of a path, with links followed, well below the system's.
  static std::optional<std::string> PathTooLong(const std::filesystem::path& file);

  bool HasKey(const std::string& key) const override { return values_.contains(key); }
  std::vector<std::string> KeysStartingWith(const std::string& prefix) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;

  void SetInt(const std::string& key, int value) override { Set(key, value); }
  void SetFloat(const std::string& key, float value) override { Set(key, double{value}); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
  void DeleteKey(const std::string& key) override;

 private:
  using Value = std::variant<int, double, std::string>;
  using Values = std::unordered_map<std::string, Value>;
  struct Read {
    Values rows;
    bool whole;  ///< false if the file was read without its journal's last commits
  };
  class Database;

  void Open();
  /// Reads the file without writing anything beside it, as it stands.
  void ReadAsItStands();
  /// Takes the file's rows, but for the keys of unsaved changes.
  void Adopt(Read read);
  const Value* Find(const std::string& key) const;
  void Set(const std::string& key, Value value);
  /// Brings the file's rows for the unsaved keys in line with memory.
  void Save();
  /// Says it once for each spell of failures, and again if a failure that was to pass turns out not to.
  /// `later` if it is worth trying again.
  void WarnUnsaved(const std::string& reason, bool later);

  std::filesystem::path file_;
  Values values_;
  std::set<std::string> unsaved_;       ///< keys whose row in the file is not yet what memory holds
  std::unique_ptr<Database> database_;  ///< none while the file cannot be opened
  bool reopen_ = false;                 ///< whether opening is worth another try
  bool known_ = false;                  ///< whether memory began from all that the file held
  int waitMs_;                          ///< how long a write waits for another program's lock
  enum class Failing { No, ForNow, ForGood };
  Failing failing_ = Failing::No;  ///< what has been said of the last try to save
};

}  // namespace fb
