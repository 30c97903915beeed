#include "platform/desktop/sqlite_store.h"

#include <stdexcept>
#include <utility>

#include <sqlite3.h>

#include "engine/log.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

/// How long a write waits for another copy of the game that shares the file.
constexpr int kBusyTimeoutMs = 250;

struct Damaged : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Renames the file and its journal to a name that is not taken yet, and gives that name.
fs::path SetAside(const fs::path& file) {
  std::string kept;
  for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
    kept = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, kept + suffix);
  }
  return kept;
}

}  // namespace

/// The open file. Every failure is thrown.
class SqliteStore::Database {
 public:
  /// Fills `values` before it writes anything, so that a read-only file still gives what it holds.
  Database(const fs::path& file, Values& values) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);

    // Closing would fold the journal into the file; a damaged pair is to be kept as it was found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const std::string verdict = Ask("PRAGMA quick_check"); verdict != "ok") throw Damaged(verdict);
    if (!Ask("SELECT name FROM sqlite_schema WHERE name = 'store'").empty()) values = ReadAll();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // With these two a commit survives the death of the process without waiting for the disk.
    Ask("PRAGMA journal_mode = WAL");
    Ask("PRAGMA synchronous = NORMAL");
    Ask("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  }

  void Write(const std::string& key, const Value& value) {
    const Statement statement = Prepare("INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)");
    Bind(statement, 1, key);
    std::visit([&](const auto& held) { Bind(statement, 2, held); }, value);
    Step(statement);
  }

  void Delete(const std::string& key) {
    const Statement statement = Prepare("DELETE FROM store WHERE key = ?");
    Bind(statement, 1, key);
    Step(statement);
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  void Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    const char* reason = sqlite3_errmsg(connection_.get());
    // Our statements are fixed, so a plain error means that the tables are not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw Damaged(reason);
    throw std::runtime_error(reason);
  }

  Statement Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  void Bind(const Statement& s, int place, int value) const {
    Check(sqlite3_bind_int(s.get(), place, value));
  }
  void Bind(const Statement& s, int place, float value) const {
    Check(sqlite3_bind_double(s.get(), place, value));
  }
  void Bind(const Statement& s, int place, const std::string& value) const {
    Check(sqlite3_bind_text(s.get(), place, value.data(), value.size(), SQLITE_STATIC));
  }

  /// True if there is a row to read.
  bool Step(const Statement& statement) const {
    const int status = sqlite3_step(statement.get());
    Check(status);
    return status == SQLITE_ROW;
  }

  static std::string Text(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
  }

  /// Runs a statement and gives the first cell of its answer, if it has one.
  std::string Ask(const char* sql) const {
    const Statement statement = Prepare(sql);
    return Step(statement) ? Text(statement, 0) : std::string();
  }

  Values ReadAll() const {
    Values values;
    for (const Statement row = Prepare("SELECT key, value FROM store"); Step(row);) {
      switch (sqlite3_column_type(row.get(), 1)) {
        case SQLITE_INTEGER:
          values[Text(row, 0)] = sqlite3_column_int(row.get(), 1);
          break;
        case SQLITE_FLOAT:
          values[Text(row, 0)] = static_cast<float>(sqlite3_column_double(row.get(), 1));
          break;
        case SQLITE_TEXT:
          values[Text(row, 0)] = Text(row, 1);
          break;
      }
    }
    return values;
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

SqliteStore::SqliteStore(const fs::path& file) : file_(fs::absolute(file)) {
  try {
    Open();
  } catch (const std::runtime_error& failure) {
    WarnUnsaved(failure.what());
  }
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::Open() {
  fs::create_directories(file_.parent_path());
  try {
    database_ = std::make_unique<Database>(file_, values_);
  } catch (const Damaged& damage) {
    const fs::path kept = SetAside(file_);
    log::Warn("The saved progress is damaged ({}). It is kept as {} and the game starts fresh.",
              damage.what(), kept.string());
    database_ = std::make_unique<Database>(file_, values_);
  }
}

std::vector<std::string> SqliteStore::KeysStartingWith(const std::string& prefix) const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

template <class T>
T SqliteStore::Get(const std::string& key, const T& fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int SqliteStore::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }

float SqliteStore::GetFloat(const std::string& key, float fallback) const { return Get(key, fallback); }

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void SqliteStore::Set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  Save(key);
}

void SqliteStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  Save(key);
}

void SqliteStore::Save(const std::string& key) {
  if (!database_) return;
  try {
    if (const auto found = values_.find(key); found != values_.end()) {
      database_->Write(key, found->second);
    } else {
      database_->Delete(key);
    }
  } catch (const std::runtime_error& failure) {
    WarnUnsaved(failure.what());
  }
}

void SqliteStore::WarnUnsaved(const char* reason) {
  if (std::exchange(warned_, true)) return;
  log::Warn("Progress cannot be saved to {} ({}). The game goes on without saving.", file_.string(), reason);
}

}  // namespace fb
