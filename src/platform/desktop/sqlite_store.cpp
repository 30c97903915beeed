#include "platform/desktop/sqlite_store.h"

#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/log.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

/// How long a write waits for another copy of the game that shares the file.
constexpr int kBusyTimeoutMs = 250;

/// The one table, as the file's schema lists it once made.
constexpr const char* kTable = "store (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// Beside a file in WAL mode: its journal, and the index of that journal.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

struct Damaged : std::runtime_error {
  using runtime_error::runtime_error;
};

/// For this process as it is, not as the user it started as.
bool Writable(const fs::path& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

/// SQLite gives a new journal the mode of its file. One made while the file was read-only stays so when
/// the file is made writable again, and would keep every later write out: it takes the file's mode.
void MatchCompanions(const fs::path& file) {
  std::error_code ignored;
  const fs::perms mode = fs::status(file, ignored).permissions();
  for (const char* suffix : kCompanions) {
    const fs::path companion = file.string() + suffix;
    if (fs::exists(companion, ignored) && !Writable(companion)) fs::permissions(companion, mode, ignored);
  }
}

/// A URI that names the file whatever characters its path holds.
std::string Uri(const fs::path& file, const char* query) {
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    uri += std::isalnum(c) || std::string_view("/-._~").find(c) != std::string_view::npos
               ? std::string(1, c)
               : fmt::format("%{:02X}", c);
  }
  return uri + "?" + query;
}

/// Without a journal that holds anything, the file is all there is. It is then read as it stands, which
/// writes nothing at all: even a plain read would want to make a journal index beside it. Where that index
/// can neither be found nor made, the file alone is the best there is.
std::string ReadOnlyUri(const fs::path& file) {
  std::error_code absent;
  const bool journal = fs::file_size(file.string() + "-wal", absent) > 0 && !absent;
  const bool index = fs::exists(file.string() + "-shm", absent) || Writable(file.parent_path());
  return Uri(file, journal && index ? "mode=ro" : "immutable=1");
}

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
  /// Fills `values` before it writes anything. A file that cannot be written is only read, and then this
  /// throws.
  Database(const fs::path& file, Values& values) {
    const bool writable =
        fs::exists(file) ? Writable(file) && Writable(file.parent_path()) : Writable(file.parent_path());
    if (writable) MatchCompanions(file);
    sqlite3* connection = nullptr;
    const int status = writable ? sqlite3_open(file.c_str(), &connection)
                                : sqlite3_open_v2(ReadOnlyUri(file).c_str(), &connection,
                                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection_.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);

    // Closing would fold the journal into the file; a damaged pair is to be kept as it was found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const std::string verdict = Ask("PRAGMA quick_check"); verdict != "ok") throw Damaged(verdict);
    // Our statements are fixed, so anything else in the file would make some of them fail for good.
    const std::string schema = Ask("SELECT group_concat(coalesce(sql, name), '; ') FROM sqlite_schema");
    if (!schema.empty() && schema != fmt::format("CREATE TABLE {}", kTable)) {
      throw Damaged("its tables are not the game's");
    }
    if (!schema.empty()) values = ReadAll();
    if (!writable) throw std::runtime_error("the file or its folder is read-only");
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // With these two a commit survives the death of the process without waiting for the disk.
    Ask("PRAGMA journal_mode = WAL");
    Ask("PRAGMA synchronous = NORMAL");
    Ask(fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable).c_str());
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
