#include "platform/desktop/sqlite_store.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "platform/desktop/files.h"
#include "platform/desktop/temp_folder.h"

namespace fb {
namespace {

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
