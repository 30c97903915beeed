/*
 * Takes the SQLite store through what can befall its file: damage, foreign layouts, missing
 * rights, a full disk, locks, deletion and a killed process. Most tests write through one store
 * and read with another on the same path, so that what counts is what reached the file and not
 * what the first one remembers. Guard objects impose a fault for a scope and lift it at the end,
 * which makes the order of declarations matter. A log capture that begins with each test counts
 * the warnings, as a lasting fault should be reported once and not at every write.
 */
#include "platform/desktop/sqlite_store.h"

#include <chrono>
#include <climits>
#include <csignal>
#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "platform/desktop/files.h"
#include "platform/desktop/temp_folder.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

/// While it lives, file modes bind this thread even if it runs as root, who is otherwise let through.
class ModesBind {
 public:
  ModesBind() {
    // If the capabilities cannot be read, lowered_ stays false and the destructor leaves them
    // alone.
    if (geteuid() != 0 || syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    // Only the effective set is lowered. The permitted set keeps both capabilities, which is what
    // lets the destructor raise them again. Both have numbers below 32 and so lie in the first of
    // the two words.
    lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~ModesBind() {
    if (lowered_) syscall(SYS_capset, &header_, saved_);
  }
  ModesBind(const ModesBind&) = delete;

  bool holds() const { return geteuid() != 0 || lowered_; }

 private:
  // A pid of 0 means the calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

// A macro, because GTEST_SKIP returns from the function it stands in, and that has to be the test
// itself.
#define SKIP_UNLESS_MODES_BIND(binds) \
  if (!(binds).holds()) GTEST_SKIP() << "root passes every file mode here, and cannot give that up"

/// While it lives, this process can write no byte to any file, as if the disk were full.
class WritesFail {
 public:
  // A write past the size limit raises SIGXFSZ, which would end the process by default. With the
  // signal ignored, the write fails with an error instead, so this has to come before the limit is
  // lowered.
  WritesFail() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit none = saved_;
    // Only the soft limit changes: a process without privileges may raise it again up to the hard
    // limit, but could not raise a lowered hard one.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~WritesFail() {
    // The limit goes back first, so that no write can meet the default signal action while the
    // limit is still zero.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }
  WritesFail(const WritesFail&) = delete;

 private:
  void (*signal_)(int);
  rlimit saved_{};
};

class SqliteStoreTest : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the folder has to stand before the
  // path made from it.
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "progress.db";
  log::Capture log;
};

TEST_F(SqliteStoreTest, ValuesKeepTheirTypesAcrossRuns) {
  const std::filesystem::path nested = folder.path() / "not" / "yet" / "progress.db";
  // The length is given because the text holds a NUL, where a plain C string would end. The six
  // bytes are the 7, the NUL, the quote and one character of three bytes in UTF-8.
  const std::string text("7\0'\xe2\xad\x90", 6);
  {
    SqliteStore store(nested);
    store.SetInt("int", -7);
    store.SetFloat("whole float", 2);
    store.SetString("text", text);
    store.SetString("digits", "12");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
  }
  const SqliteStore store(nested);
  EXPECT_EQ(store.GetInt("int"), -7);
  EXPECT_EQ(store.GetFloat("whole float"), 2);
  EXPECT_EQ(store.GetString("text"), text);
  // Text made of digits is not converted, so the default comes back.
  EXPECT_EQ(store.GetInt("digits", 5), 5);
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(log.Count(log::Level::Warn), 0);
}

TEST_F(SqliteStoreTest, EachDamagedFileIsKeptAndTheGameStartsFresh) {
  // The long value spreads the file over several pages, so that the cuts below hit real content.
  // The store is gone at the end of the statement, which brings everything into the main file
  // before it is read.
  SqliteStore(file).SetString("old", std::string(20000, 'x'));
  const std::string whole = ReadFile(file).value();
  const std::string damaged[] = {"not a database, though long enough to hold the header of one",
                                 whole.substr(0, whole.size() / 2),
                                 whole.substr(0, 4096) + std::string(whole.size() - 4096, '\xff')};
  for (const std::string& content : damaged) {
    ReplaceFile(file, content);
    log.Clear();
    SqliteStore(file).SetInt("new", 1);
    const SqliteStore store(file);
    EXPECT_FALSE(store.HasKey("old"));
    EXPECT_EQ(store.GetInt("new"), 1);
    // Two stores were opened since the log was cleared. The first sets the damaged file aside and
    // warns, and the second must find a sound file and add nothing.
    EXPECT_EQ(log.Count(log::Level::Warn), 1);
  }
  // The copies are numbered from 1, and a later one must not replace an earlier one.
  for (int i = 0; i < std::ssize(damaged); ++i) {
    EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
  }
}

TEST_F(SqliteStoreTest, WithoutAWritableFolderItWarnsOnceAndRemembersForTheRun) {
  // A plain file stands where a folder is needed, which stops even root from creating anything
  // below it.
  ReplaceFile(folder.path() / "file", "");
  SqliteStore store(folder.path() / "file" / "progress.db");
  store.SetInt("a", 1);
  store.SetInt("a", 2);
  EXPECT_EQ(store.GetInt("a"), 2);
  EXPECT_EQ(log.Count(log::Level::Warn), 1);
}

TEST_F(SqliteStoreTest, ALayoutThatIsNotOursIsKeptAsideLikeDamage) {
  // The first would answer reads through a view of the right name, the second has a table too
  // many, and the third has a column too many.
  const char* layouts[] = {
      "CREATE TABLE kv (key, value); CREATE VIEW store AS SELECT key, value FROM kv",
      "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE TABLE other (x)",
      "CREATE TABLE store (key, value, extra)",
  };
  for (const char* layout : layouts) {
    fs::remove(file);
    // This needs the sqlite3 command line tool. The path and the layout stand in single quotes for
    // the shell, so neither may contain one.
    ASSERT_EQ(std::system(fmt::format("sqlite3 '{}' '{}'", file.string(), layout).c_str()), 0);
    log.Clear();
    SqliteStore(file).SetInt("new", 1);
    EXPECT_EQ(SqliteStore(file).GetInt("new"), 1) << layout;
    EXPECT_EQ(log.Count(log::Level::Warn), 1) << layout;
    EXPECT_TRUE(log.Contains("damaged")) << layout;
  }
}

TEST_F(SqliteStoreTest, AReadOnlyFolderStillShowsWhatWasSaved) {
  SqliteStore(file).SetInt("TopLevel", 12);
  // The file itself stays writable. What is lost is the right to create files beside it, which a
  // database with a write-ahead log needs for its "-wal" and "-shm".
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
  {
    const ModesBind binds;
    SKIP_UNLESS_MODES_BIND(binds);
    SqliteStore store(file);
    store.SetInt("NumHint", 3);
    EXPECT_EQ(store.GetInt("TopLevel"), 12);
    EXPECT_EQ(store.GetInt("NumHint"), 3);
    EXPECT_EQ(log.Count(log::Level::Warn), 1);
  }
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
  // The value set during the read-only run was for that run only; the saved one must be unharmed.
  EXPECT_EQ(SqliteStore(file).GetInt("TopLevel"), 12);
}

TEST_F(SqliteStoreTest, SavingComesBackOnceAReadOnlyFileIsWritableAgain) {
  SqliteStore(file).SetInt("TopLevel", 12);
  const ModesBind binds;
  SKIP_UNLESS_MODES_BIND(binds);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  {
    SqliteStore store(file);
    store.SetInt("TopLevel", 13);
    EXPECT_EQ(store.GetInt("TopLevel"), 13);
    EXPECT_EQ(log.Count(log::Level::Warn), 1);
  }
  EXPECT_FALSE(fs::exists(file.string() + "-shm"));
  // What an earlier run on the read-only file may have left behind.
  for (const char* suffix : {"-wal", "-shm"}) ReplaceFile(file.string() + suffix, "");
  // SQLite gives these two files the mode of the database, so they can be left read-only and would
  // still be so once the database is writable again. The next start has to get past them without a
  // warning.
  for (const char* suffix : {"-wal", "-shm"}) fs::permissions(file.string() + suffix, fs::perms::owner_read);
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  log.Clear();
  SqliteStore(file).SetInt("TopLevel", 14);
  EXPECT_EQ(SqliteStore(file).GetInt("TopLevel"), 14);
  EXPECT_EQ(log.Count(log::Level::Warn), 0) << testing::PrintToString(log.Lines(log::Level::Warn));
}

TEST_F(SqliteStoreTest, AWriteThatFailedIsMadeWithTheNextOneOrAtTheClose) {
  {
    SqliteStore store(file);
    store.SetInt("LevelPlayNum1", 1);
    {
      const WritesFail full;
      store.SetInt("TopLevel", 1);
      store.SetInt("LevelWinNum1", 1);
    }
    // The default of -1 tells a missing key from a stored 0. This store is opened after the limit
    // is lifted, so only the lost write can explain the absence.
    EXPECT_EQ(SqliteStore(file).GetInt("TopLevel", -1), -1);
    // This write has to carry the two failed ones with it, and the whole episode may cost a single
    // warning.
    store.SetInt("LevelPlayNum2", 1);
    const SqliteStore after(file);
    EXPECT_EQ(after.GetInt("TopLevel"), 1);
    EXPECT_EQ(after.GetInt("LevelWinNum1"), 1);
    EXPECT_EQ(after.GetInt("LevelPlayNum2"), 1);
    EXPECT_EQ(log.Count(log::Level::Warn), 1);
    EXPECT_TRUE(log.Contains("saved again"));

    // Declared after the store and so destroyed before it: writing works again by the time the
    // store closes, and it is the close that has to save the 2.
    const WritesFail full;
    store.SetInt("TopLevel", 2);
  }
  EXPECT_EQ(SqliteStore(file).GetInt("TopLevel"), 2);

  // A full disk at the first start, before the file could be made.
  const fs::path fresh = folder.path() / "fresh.db";
  {
    // An optional lets the store be built while writes fail and live on after they work again.
    std::optional<SqliteStore> store;
    {
      const WritesFail full;
      store.emplace(fresh);
      store->SetInt("NumSkip", 0);
    }
    store->SetInt("NumHint", 2);
  }
  EXPECT_EQ(SqliteStore(fresh).GetInt("NumSkip", -1), 0);
  EXPECT_EQ(SqliteStore(fresh).GetInt("NumHint"), 2);
}

TEST_F(SqliteStoreTest, AStartThatCannotReadTheFileNeverWritesOverIt) {
  {
    SqliteStore saved(file);
    saved.SetInt("TopLevel", 30);
    saved.SetInt("NumHint", 12);
  }
  const ModesBind binds;
  SKIP_UNLESS_MODES_BIND(binds);
  fs::permissions(file, fs::perms::none);
  {
    SqliteStore store(file);
    EXPECT_EQ(store.GetInt("TopLevel"), 0);
    store.SetInt("TopLevel", 1);
    store.SetInt("NumHint", 0);
    // The file can be read from here on, but this run began without knowing its content. Its 1 and
    // 0 must not replace the saved 30 and 12, so even the new key below stays out of the file.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    store.SetInt("LevelWinNum1", 1);
    EXPECT_EQ(log.Count(log::Level::Warn), 1);
  }
  const SqliteStore after(file);
  EXPECT_EQ(after.GetInt("TopLevel"), 30);
  EXPECT_EQ(after.GetInt("NumHint"), 12);
  EXPECT_FALSE(after.HasKey("LevelWinNum1"));
}

TEST_F(SqliteStoreTest, WhenTheFileOpensAgainTheRunsOwnWordStandsAndTheFileHasTheRest) {
  const fs::path data = folder.path() / "data", path = data / "progress.db", moved = folder.path() / "moved";
  using Rows = std::map<std::string, int>;
  const auto rows = [](const SqliteStore& store) {
    Rows all;
    for (const std::string& key : store.KeysStartingWith("")) all[key] = store.GetInt(key);
    return all;
  };
  // What the run makes of the seed: NumHint goes from 12 to 11, ALARM_1 is deleted and
  // LevelPlayNum2 is added, while TopLevel and Other are left as they were.
  const Rows ours = {{"TopLevel", 30}, {"NumHint", 11}, {"Other", 5}, {"LevelPlayNum2", 1}};
  std::optional<SqliteStore> other;  // another game's store, at the path once the first is moved away
  const struct {
    const char* what;
    bool full;                        ///< whether the store starts where nothing can be written
    std::function<void()> meanwhile;  ///< what befalls the file before the store saves again
    Rows shown, saved;                ///< what the store holds in the end, and the file at the path
  } cases[] = {
      {"the file is as it was", true, [] {}, ours, ours},
      {"another program wrote to the file",
       true,
       [&] {
         // The run never touched Other, so the 6 written here is taken over. It did change NumHint
         // and delete ALARM_1, so its 11 and the deletion win over the 20 and the 2.
         SqliteStore writer(path);
         writer.SetInt("Other", 6);
         writer.SetInt("NumHint", 20);
         writer.SetInt("ALARM_1", 2);
       },
       {{"TopLevel", 30}, {"NumHint", 11}, {"Other", 6}, {"LevelPlayNum2", 1}},
       {{"TopLevel", 30}, {"NumHint", 11}, {"Other", 6}, {"LevelPlayNum2", 1}}},
      {"the file was damaged", true,
       [&] { ReplaceFile(path, "not a database, though long enough to hold the header of one"); }, ours,
       ours},
      {"the folder was moved away and begun anew",
       false,
       [&] {
         // The open store's file moves along with the folder, and a different database appears at
         // the path. The store must write its rows into neither, and go on showing its own values.
         fs::rename(data, moved);
         other.emplace(path);
         other->SetInt("NumHint", 20);
       },
       {{"TopLevel", 30}, {"NumHint", 11}, {"Other", 5}, {"LevelPlayNum2", 1}},
       {{"NumHint", 20}}},
  };
  for (const auto& [what, full, meanwhile, shown, saved] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(data);
    // Cleared before each case and not after it, because the check below the loop reads the moved
    // folder. The case that moves it therefore has to stay last.
    fs::remove_all(moved);
    {
      SqliteStore seed(path);
      for (const auto& [key, value] : Rows{{"TopLevel", 30}, {"NumHint", 12}, {"Other", 5}, {"ALARM_1", 1}}) {
        seed.SetInt(key, value);
      }
    }
    {
      std::optional<WritesFail> failing;
      if (full) failing.emplace();
      SqliteStore store(path);
      EXPECT_EQ(store.GetInt("TopLevel"), 30);
      store.SetInt("NumHint", store.GetInt("NumHint") - 1);
      store.DeleteKey("ALARM_1");
      // Lifted before the file is tampered with, since the other writers need to succeed. The
      // store learns of the change only with its next write.
      failing.reset();
      meanwhile();
      store.SetInt("LevelPlayNum2", 1);
      EXPECT_EQ(rows(store), shown);
    }
    EXPECT_EQ(rows(SqliteStore(path)), saved);
    other.reset();
  }
  // What was moved away stays as the store last saved it.
  EXPECT_EQ(rows(SqliteStore(moved / "progress.db")),
            (Rows{{"TopLevel", 30}, {"NumHint", 11}, {"Other", 5}}));
}

TEST_F(SqliteStoreTest, AWriteLockHeldElsewhereIsWaitedForOnceAndTheWritesFollowWhenItGoes) {
  SqliteStore(file).SetInt("TopLevel", 3);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without waiting for a first write. With a write-ahead
  // log others can still read, so the store can load its 3.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    const auto start = std::chrono::steady_clock::now();
    SqliteStore store(file);
    EXPECT_EQ(store.GetInt("TopLevel"), 3);
    for (int level = 1; level <= 40; ++level) store.SetInt(fmt::format("LevelPlayNum{}", level), 1);
    // Forty writes fit into two seconds only if they do not each wait for the lock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(log.Count(log::Level::Warn), 1);

    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    store.SetInt("TopLevel", 4);
    const SqliteStore after(file);
    EXPECT_EQ(after.GetInt("TopLevel"), 4);
    EXPECT_EQ(after.GetInt("LevelPlayNum40"), 1);
    EXPECT_TRUE(log.Contains("saved again"));
  }
  sqlite3_close(holder);
}

TEST_F(SqliteStoreTest, APathIsCalledTooLongExactlyWhenNothingCanBeSavedThere) {
  // Four names of 100 characters bring the path near the limit while each stays within what a file
  // system commonly allows for one name. The temporary folder's own path may have at most 72
  // bytes, or no room is left for the filler at length 490.
  fs::path deep = folder.path();
  for (const char name : {'a', 'b', 'c', 'd'}) deep /= std::string(100, name);
  int refused = 0;
  for (size_t length = 490; length <= 520; ++length) {
    // The 13 are the slash before the filler and the 12 characters of "/progress.db".
    const fs::path file = deep / std::string(length - deep.string().size() - 13, 'e') / "progress.db";
    ASSERT_EQ(file.string().size(), length);
    SqliteStore(file).SetInt("TopLevel", 1);
    const bool saved = SqliteStore(file).HasKey("TopLevel");
    EXPECT_EQ(SqliteStore::PathTooLong(file).has_value(), !saved) << length;
    refused += !saved;
  }
  // Of the 31 lengths some must be refused and some accepted, or the comparison above would have
  // tested one side only.
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, 31);
}

TEST_F(SqliteStoreTest, TheJournalStaysSmallThroughAStartsManyWrites) {
  SqliteStore store(file);
  uintmax_t largest = 0;
  for (int i = 0; i < 300; ++i) {
    store.SetInt(fmt::format("ALARM_{}", i), i);
    store.SetString("registry", std::string(i * 10, 'x'));
    // Measured while the store is open, as closing the last connection normally removes the "-wal"
    // file. The registry texts alone add up to 448,500 bytes, so staying under 128 KiB means that
    // the journal is emptied or reused along the way.
    largest = std::max(largest, fs::file_size(file.string() + "-wal"));
  }
  EXPECT_LT(largest, 128 * 1024);
}

TEST_F(SqliteStoreTest, AFileDeletedWhileTheGameRunsIsSaidOnceAndThenLeftAlone) {
  const fs::path data = folder.path() / "data";
  SqliteStore store(data / "progress.db");
  store.SetInt("TopLevel", 1);
  fs::remove_all(data);
  store.SetInt("TopLevel", 2);
  EXPECT_EQ(log.Count(log::Level::Warn), 1);
  EXPECT_TRUE(log.Contains("cannot be saved"));

  // The game's folder begun anew, by another copy of the game.
  SqliteStore(data / "progress.db").SetInt("NumHint", 5);
  // The path leads to a file again, but not to the one this store opened. The value is kept for
  // the run, with no second warning and no row in the other file.
  store.SetInt("TopLevel", 3);
  EXPECT_EQ(store.GetInt("TopLevel"), 3);
  EXPECT_EQ(log.Count(log::Level::Warn), 1);
  const SqliteStore other(data / "progress.db");
  EXPECT_EQ(other.GetInt("NumHint"), 5);
  EXPECT_FALSE(other.HasKey("TopLevel"));
}

TEST_F(SqliteStoreTest, ANumberReadsAsEitherKindAndAsAnIntAsTheWholeNumberAtOrBelowIt) {
  ASSERT_EQ(std::system(
                fmt::format("sqlite3 '{}' \"CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID; "
                            "INSERT INTO store VALUES ('fraction', 5.7), ('negative', -0.5), "
                            "('huge', 1e30), ('wide', 4294967297), ('whole', 3), ('text', '12')\"",
                            file.string())
                    .c_str()),
            0);
  const SqliteStore store(file);
  // Whole numbers are rounded down, so -0.5 gives -1, and held within the range of int: 4294967297
  // cut to 32 bits would be 1, but INT_MAX is expected. Such a wide integer is limited when read
  // as a float too, whereas 1e30, stored as a real, keeps its size. Text gives the default of 7.
  const struct {
    const char* key;
    int whole;
    float number;
  } cases[] = {{"fraction", 5, 5.7f},           {"negative", -1, -0.5f}, {"huge", INT_MAX, 1e30f},
               {"wide", INT_MAX, 2147483647.f}, {"whole", 3, 3},         {"text", 7, 7}};
  for (const auto& [key, whole, number] : cases) {
    EXPECT_EQ(store.GetInt(key, 7), whole) << key;
    EXPECT_EQ(store.GetFloat(key, 7), number) << key;
  }
  EXPECT_EQ(log.Count(log::Level::Warn), 0);
}

TEST_F(SqliteStoreTest, EveryWriteThatReturnedSurvivesAKill) {
  // The mapping stays common to both processes after the fork, so the count survives the writer's
  // death.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  // Volatile, so that the waiting loop below reads the memory anew each time while the other
  // process changes it.
  volatile int& returned = *static_cast<int*>(shared);
  const auto slot = [](int count) { return "slot" + std::to_string(count % 50); };

  for (int round = 0; round < 200; ++round) {
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      SqliteStore store(file);
      for (int count = returned + 1;; ++count) {
        store.SetInt(slot(count), count);
        // Set only after SetInt has returned, so at the kill no more than one finished write can
        // be missing from the count.
        returned = count;
      }
    }
    // Odd rounds die at some point of opening the file, and even ones in the midst of writing.
    for (const int before = returned; round % 2 == 0 && returned == before;) usleep(100);
    // The delay varies from round to round to spread the kills: 37 microseconds in round 1, 700 in
    // round 100.
    usleep(round * 37 % 3000);
    kill(writer, SIGKILL);
    // Once the writer is reaped, its file locks are gone too and cannot disturb the store opened
    // next.
    waitpid(writer, nullptr, 0);

    const SqliteStore store(file);
    // Only the latest 49 of the 50 slots are certain. With returned at 100, the counts 100 to 52
    // are checked, but the slot of 51 may already hold 101, written and not yet counted.
    for (int count = returned; count > 0 && count > returned - 49; --count) {
      ASSERT_EQ(store.GetInt(slot(count)), count) << "round " << round;
    }
  }
  EXPECT_EQ(log.Count(log::Level::Warn), 0);
  munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace fb
