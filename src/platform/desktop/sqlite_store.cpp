#include "platform/desktop/sqlite_store.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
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

/// How long a write waits for another program that is writing to the file. Once the file has answered
/// busy, later writes do not wait at all until one gets through: each would wait in vain, and a start makes
/// a hundred of them.
constexpr int kBusyTimeoutMs = 250;

/// The one table, as the file's schema lists it once made.
constexpr const char* kTable = "store (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// Beside a file in WAL mode: its journal, and the index of that journal.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

struct Damaged : std::runtime_error {
  using runtime_error::runtime_error;
};
/// Nothing can be written, and trying again in this run would not change that.
struct ReadOnly : std::runtime_error {
  using runtime_error::runtime_error;
};
/// What stands at the path now is not the file that was opened.
struct Moved : std::runtime_error {
  using runtime_error::runtime_error;
};
/// Another program holds the file's write lock.
struct Busy : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Each write is a commit of its own, and the first start makes a hundred of them. The journal would grow by
/// a page or more with each up to the default checkpoint at 4 MB, and so fill a small disk before any
/// progress was made. Folded into the file this often, it stays within a few dozen pages.
constexpr int kCheckpointPages = 16;
constexpr int kJournalBytes = 64 * 1024;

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

struct ReadOnlyWay {
  std::string uri;
  bool whole;  ///< whether it reads all that was saved
};

/// Without a journal that holds anything, the file is all there is. It is then read as it stands, which
/// writes nothing at all: even a plain read would want to make a journal index beside it. Where that index
/// can neither be found nor made, the file alone is the best there is, though it lacks the journal's last
/// commits.
ReadOnlyWay ReadOnlyUri(const fs::path& file) {
  std::error_code absent;
  const bool journal = fs::file_size(file.string() + "-wal", absent) > 0 && !absent;
  const bool index = fs::exists(file.string() + "-shm", absent) || Writable(file.parent_path());
  return {Uri(file, journal && index ? "mode=ro" : "immutable=1"), !journal || index};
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
  /// Gives the file's rows in `read` before it writes anything, so that they are there even if it throws
  /// later. A file that cannot be written, or that is only to be read, is only read, and then this throws.
  Database(const fs::path& file, std::optional<Read>& read, int waitMs, bool onlyRead = false) {
    const bool writable = !onlyRead && (fs::exists(file) ? Writable(file) && Writable(file.parent_path())
                                                         : Writable(file.parent_path()));
    if (writable) MatchCompanions(file);
    const ReadOnlyWay way = writable ? ReadOnlyWay{"", true} : ReadOnlyUri(file);
    sqlite3* connection = nullptr;
    const int status = writable ? sqlite3_open(file.c_str(), &connection)
                                : sqlite3_open_v2(way.uri.c_str(), &connection,
                                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection_.reset(connection);
    Check(status);
    Wait(waitMs);

    // Closing would fold the journal into the file; a damaged pair is to be kept as it was found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const std::string verdict = Ask("PRAGMA quick_check"); verdict != "ok") throw Damaged(verdict);
    // Our statements are fixed, so anything else in the file would make some of them fail for good.
    const std::string schema = Ask("SELECT group_concat(coalesce(sql, name), '; ') FROM sqlite_schema");
    if (!schema.empty() && schema != fmt::format("CREATE TABLE {}", kTable)) {
      throw Damaged("its tables are not the game's");
    }
    read = Read{schema.empty() ? Values() : ReadAll(), way.whole};
    if (!writable) throw ReadOnly("the file or its folder is read-only");
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // With these two a commit survives the death of the process without waiting for the disk.
    Ask("PRAGMA journal_mode = WAL");
    Ask("PRAGMA synchronous = NORMAL");
    Ask(fmt::format("PRAGMA wal_autocheckpoint = {}", kCheckpointPages).c_str());
    Ask(fmt::format("PRAGMA journal_size_limit = {}", kJournalBytes).c_str());
    Ask(fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable).c_str());
  }

  /// Gives the rows of `keys` their values, or removes those that have none, all at once or not at all.
  void Write(const std::set<std::string>& keys, const Values& values) {
    // A deleted file takes writes as well as ever, and loses them when the game ends.
    int moved = 0;
    sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (moved) throw Moved("the file was deleted or replaced while the game ran");
    Ask("BEGIN IMMEDIATE");
    try {
      for (const std::string& key : keys) {
        if (const auto found = values.find(key); found != values.end()) {
          Write(key, found->second);
        } else {
          Delete(key);
        }
      }
      Ask("COMMIT");
    } catch (const std::runtime_error&) {
      if (!sqlite3_get_autocommit(connection_.get())) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      }
      throw;
    }
  }

  void Wait(int milliseconds) { sqlite3_busy_timeout(connection_.get(), milliseconds); }

  /// Leaves whatever is at the path now alone when closing: no fold of the journal, which would also
  /// delete the journal there by its name.
  void Abandon() { sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

 private:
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

  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  void Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    const char* reason = sqlite3_errmsg(connection_.get());
    // Our statements are fixed, so a plain error means that the tables are not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw Damaged(reason);
    if ((status & 0xff) == SQLITE_BUSY) throw Busy(reason);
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
  void Bind(const Statement& s, int place, double value) const {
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
          values[Text(row, 0)] = static_cast<int>(
              std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), 1), INT_MIN, INT_MAX));
          break;
        case SQLITE_FLOAT:
          values[Text(row, 0)] = sqlite3_column_double(row.get(), 1);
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

SqliteStore::SqliteStore(const fs::path& file) : file_(fs::absolute(file)), waitMs_(kBusyTimeoutMs) {
  std::error_code unknown;
  // With no file there is nothing to read, and all that the run writes is new.
  known_ = !fs::exists(file_, unknown) && !unknown;
  try {
    Open();
  } catch (const ReadOnly& failure) {
    WarnUnsaved(failure.what(), false);
  } catch (const std::runtime_error& failure) {
    if (dynamic_cast<const Busy*>(&failure)) waitMs_ = 0;
    if (!known_) ReadAsItStands();
    // A file that could not be read is left as it is: the run builds on first-start values, and would
    // write them over progress that it has never seen.
    reopen_ = known_;
    WarnUnsaved(
        known_ ? failure.what() : fmt::format("the saved progress cannot be read: {}", failure.what()),
        known_);
  }
}

SqliteStore::~SqliteStore() {
  try {
    // The last chance is worth the wait.
    if (database_) database_->Wait(waitMs_ = kBusyTimeoutMs);
    Save();
  } catch (...) {
    // Nothing more can be done for them.
  }
}

std::optional<std::string> SqliteStore::PathTooLong(const fs::path& file) {
  // The database names the journals beside a file by its full path and a suffix, and wants room for the
  // longest suffix, "-journal", within its limit.
  constexpr int kSuffix = 8;
  sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
  const std::string path = fs::absolute(file);
  std::string full(16 * PATH_MAX, '\0');
  // Other failures, such as a folder that cannot be looked into, are the store's to report when it opens.
  if (system->xFullPathname(system, path.c_str(), static_cast<int>(full.size()), full.data()) != SQLITE_OK) {
    return std::nullopt;
  }
  full.resize(full.find('\0'));
  if (std::ssize(full) + kSuffix <= system->mxPathname) return std::nullopt;
  return fmt::format(
      "{}: the path is too long to keep progress in ({} characters with links followed, where "
      "at most {} will do).",
      path, full.size(), system->mxPathname - kSuffix);
}

void SqliteStore::Open() {
  fs::create_directories(file_.parent_path());
  std::optional<Read> read;
  try {
    database_ = std::make_unique<Database>(file_, read, waitMs_);
  } catch (const Damaged& damage) {
    const fs::path kept = SetAside(file_);
    log::Warn("The saved progress is damaged ({}). It is kept as {} and the game starts fresh.",
              damage.what(), kept.string());
    // Nothing in it is worth reading. Opened again in the midst of a run, the fresh file still has to hold
    // all that the run knows.
    known_ = true;
    for (const auto& [key, value] : values_) unsaved_.insert(key);
    database_ = std::make_unique<Database>(file_, read, waitMs_);
    reopen_ = false;
    return;
  } catch (const std::runtime_error&) {
    if (read) Adopt(*std::move(read));
    throw;
  }
  Adopt(*std::move(read));
  reopen_ = false;
}

void SqliteStore::ReadAsItStands() {
  std::optional<Read> read;
  try {
    const Database reader(file_, read, waitMs_, /*onlyRead=*/true);
  } catch (const Damaged&) {
    // Nothing in it is worth keeping: once it can be opened, it is set aside and all begins anew.
    known_ = true;
  } catch (const std::runtime_error&) {
    if (read) Adopt(*std::move(read));
  }
}

void SqliteStore::Adopt(Read read) {
  // The run's own word on a key stands over the file's, a deletion as much as a value.
  for (const std::string& key : unsaved_) {
    if (auto mine = values_.extract(key)) {
      read.rows.insert_or_assign(key, std::move(mine.mapped()));
    } else {
      read.rows.erase(key);
    }
  }
  values_ = std::move(read.rows);
  known_ = known_ || read.whole;
}

std::vector<std::string> SqliteStore::KeysStartingWith(const std::string& prefix) const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

const SqliteStore::Value* SqliteStore::Find(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

int SqliteStore::GetInt(const std::string& key, int fallback) const {
  const Value* value = Find(key);
  if (const int* whole = value ? std::get_if<int>(value) : nullptr) return *whole;
  // A number with a fraction, as an older or edited file may hold, counts as the whole number below it.
  const double* number = value ? std::get_if<double>(value) : nullptr;
  if (!number || std::isnan(*number)) return fallback;
  return static_cast<int>(std::clamp(std::floor(*number), double{INT_MIN}, double{INT_MAX}));
}

float SqliteStore::GetFloat(const std::string& key, float fallback) const {
  const Value* value = Find(key);
  if (const double* number = value ? std::get_if<double>(value) : nullptr) return static_cast<float>(*number);
  if (const int* whole = value ? std::get_if<int>(value) : nullptr) return static_cast<float>(*whole);
  return fallback;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) const {
  const Value* value = Find(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : fallback;
}

void SqliteStore::Set(const std::string& key, Value value) {
  // The file holds it already.
  if (const Value* held = Find(key); held && *held == value && !unsaved_.contains(key)) return;
  values_[key] = std::move(value);
  unsaved_.insert(key);
  Save();
}

void SqliteStore::DeleteKey(const std::string& key) {
  if (!Find(key) && !unsaved_.contains(key)) return;
  values_.erase(key);
  unsaved_.insert(key);
  Save();
}

void SqliteStore::Save() {
  if (unsaved_.empty()) return;
  try {
    if (!database_ && reopen_) Open();
    if (!database_) return;
    database_->Write(unsaved_, values_);
    unsaved_.clear();
    if (std::exchange(waitMs_, kBusyTimeoutMs) != kBusyTimeoutMs) database_->Wait(waitMs_);
    if (std::exchange(failing_, Failing::No) != Failing::No) {
      log::Info("Progress is saved again to {}.", file_.string());
    }
  } catch (const Moved& moved) {
    database_->Abandon();
    database_.reset();
    WarnUnsaved(moved.what(), false);
  } catch (const ReadOnly& failure) {
    reopen_ = false;
    WarnUnsaved(failure.what(), false);
  } catch (const Busy& failure) {
    waitMs_ = 0;
    if (database_) database_->Wait(waitMs_);
    WarnUnsaved(failure.what(), true);
  } catch (const std::runtime_error& failure) {
    WarnUnsaved(failure.what(), true);
  }
}

void SqliteStore::WarnUnsaved(const std::string& reason, bool later) {
  const Failing now = later ? Failing::ForNow : Failing::ForGood;
  if (failing_ >= now) return;
  failing_ = now;
  log::Warn("Progress cannot be saved to {} ({}). The game goes on, {}.", file_.string(), reason,
            later ? "and saves it as soon as it can" : "without saving");
}

}  // namespace fb
