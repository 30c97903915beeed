#include "platform/desktop/sqlite_store.h"

#include <csignal>

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/mman.h>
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
    if (geteuid() != 0 || syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~ModesBind() {
    if (lowered_) syscall(SYS_capset, &header_, saved_);
  }
  ModesBind(const ModesBind&) = delete;

  bool holds() const { return geteuid() != 0 || lowered_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

#define SKIP_UNLESS_MODES_BIND(binds) \
  if (!(binds).holds()) GTEST_SKIP() << "root passes every file mode here, and cannot give that up"

class SqliteStoreTest : public testing::Test {
 protected:
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "progress.db";
  log::Capture log;
};

TEST_F(SqliteStoreTest, ValuesKeepTheirTypesAcrossRuns) {
  const std::filesystem::path nested = folder.path() / "not" / "yet" / "progress.db";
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
  EXPECT_EQ(store.GetInt("digits", 5), 5);
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(log.Count(log::Level::Warn), 0);
}

TEST_F(SqliteStoreTest, EachDamagedFileIsKeptAndTheGameStartsFresh) {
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
    EXPECT_EQ(log.Count(log::Level::Warn), 1);
  }
  for (int i = 0; i < std::ssize(damaged); ++i) {
    EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
  }
}

TEST_F(SqliteStoreTest, WithoutAWritableFolderItWarnsOnceAndRemembersForTheRun) {
  ReplaceFile(folder.path() / "file", "");
  SqliteStore store(folder.path() / "file" / "progress.db");
  store.SetInt("a", 1);
  store.SetInt("a", 2);
  EXPECT_EQ(store.GetInt("a"), 2);
  EXPECT_EQ(log.Count(log::Level::Warn), 1);
}

TEST_F(SqliteStoreTest, ALayoutThatIsNotOursIsKeptAsideLikeDamage) {
  const char* layouts[] = {
      "CREATE TABLE kv (key, value); CREATE VIEW store AS SELECT key, value FROM kv",
      "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE TABLE other (x)",
      "CREATE TABLE store (key, value, extra)",
  };
  for (const char* layout : layouts) {
    fs::remove(file);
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
  for (const char* suffix : {"-wal", "-shm"}) fs::permissions(file.string() + suffix, fs::perms::owner_read);
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  log.Clear();
  SqliteStore(file).SetInt("TopLevel", 14);
  EXPECT_EQ(SqliteStore(file).GetInt("TopLevel"), 14);
  EXPECT_EQ(log.Count(log::Level::Warn), 0) << testing::PrintToString(log.Lines(log::Level::Warn));
}

TEST_F(SqliteStoreTest, EveryWriteThatReturnedSurvivesAKill) {
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  volatile int& returned = *static_cast<int*>(shared);
  const auto slot = [](int count) { return "slot" + std::to_string(count % 50); };

  for (int round = 0; round < 200; ++round) {
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      SqliteStore store(file);
      for (int count = returned + 1;; ++count) {
        store.SetInt(slot(count), count);
        returned = count;
      }
    }
    // Odd rounds die at some point of opening the file, and even ones in the midst of writing.
    for (const int before = returned; round % 2 == 0 && returned == before;) usleep(100);
    usleep(round * 37 % 3000);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const SqliteStore store(file);
    for (int count = returned; count > 0 && count > returned - 49; --count) {
      ASSERT_EQ(store.GetInt(slot(count)), count) << "round " << round;
    }
  }
  EXPECT_EQ(log.Count(log::Level::Warn), 0);
  munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace fb
