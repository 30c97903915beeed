#include "platform/desktop/folder_lock.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/files.h"
#include "platform/desktop/temp_folder.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(FolderLockTest, OneCopyOfTheGameHoldsAFolderAtATime) {
  const TempFolder folder;
  const fs::path data = folder.path() / "data";
  {
    const std::optional<FolderLock> first = FolderLock::Take(data);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FolderLock::Take(data));
    EXPECT_TRUE(FolderLock::Take(folder.path() / "other"));
  }
  EXPECT_TRUE(FolderLock::Take(data));

  // Where nothing can be written, nothing is to be guarded.
  ReplaceFile(folder.path() / "file", "");
  EXPECT_TRUE(FolderLock::Take(folder.path() / "file" / "data"));
}

TEST(FolderLockTest, ALockFileThatLinksElsewhereTiesNoFoldersTogether) {
  const TempFolder folder;
  ReplaceFile(folder.path() / "shared", "");
  for (const char* name : {"one", "two"}) {
    fs::create_directory(folder.path() / name);
    fs::create_symlink(folder.path() / "shared", folder.path() / name / "game.lock");
  }
  const std::optional<FolderLock> one = FolderLock::Take(folder.path() / "one");
  ASSERT_TRUE(one);
  EXPECT_TRUE(FolderLock::Take(folder.path() / "two"));
}

/// "held" if a second copy is kept out, "unguarded" if it is let in, or "refused: " and why.
std::string TwoCopies(const fs::path& data) {
  try {
    const std::optional<FolderLock> first = FolderLock::Take(data);
    if (!first) return "busy";
    return FolderLock::Take(data) ? "unguarded" : "held";
  } catch (const std::exception& error) {
    return std::string("refused: ") + error.what();
  }
}

/// `TwoCopies` in a child process that owns nothing here. Run as root, whom no mode keeps out of a file, the
/// child becomes nobody; otherwise this user's own files with no rights do as well.
std::string TwoCopiesAsAnotherUser(const fs::path& data) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const uid_t nobody = 65534;
    const bool dropped =
        geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0);
    const std::string outcome = dropped ? TwoCopies(data) : "could not become another user";
    _exit(write(ends[1], outcome.data(), outcome.size()) == ssize_t(outcome.size()) ? 0 : 1);
  }
  close(ends[1]);
  std::string outcome;
  char buffer[512];
  for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) outcome.append(buffer, count);
  close(ends[0]);
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? outcome : "the child failed: " + outcome;
}

TEST(FolderLockTest, WhereTheFolderCanBeWrittenALockIsHad) {
  const TempFolder folder;
  fs::permissions(folder.path(), fs::perms(0755));
  ReplaceFile(folder.path() / "shared", "");
  enum Lock { kNone, kNoRights, kLink };
  const struct {
    const char* name;
    fs::perms mode;
    Lock lockFile;
    const char* outcome;
  } cases[] = {
      // As left by a copy that ran as another user.
      {"writable, with a lock file this user may not open", fs::perms(0777), kNoRights, "held"},
      {"read-only", fs::perms(0555), kNone, "held"},
      // The folder itself cannot be opened, so the lock is on a file in it.
      {"writable but not readable", fs::perms(0333), kNone, "held"},
      {"writable but not readable, with a lock file this user may not open", fs::perms(0333), kNoRights,
       "refused"},
      {"writable but not readable, with a lock file that links elsewhere", fs::perms(0333), kLink, "refused"},
      {"neither readable nor writable", fs::perms(0111), kNone, "unguarded"},
  };
  int number = 0;
  for (const auto& [name, mode, lockFile, outcome] : cases) {
    const fs::path data = folder.path() / std::to_string(++number);
    fs::create_directory(data);
    if (lockFile == kNoRights) {
      ReplaceFile(data / "game.lock", "");
      fs::permissions(data / "game.lock", fs::perms::none);
    }
    if (lockFile == kLink) fs::create_symlink(folder.path() / "shared", data / "game.lock");
    fs::permissions(data, mode);
    const std::string seen = TwoCopiesAsAnotherUser(data);
    fs::permissions(data, fs::perms(0755));
    EXPECT_EQ(seen.substr(0, seen.find(':')), outcome) << name << ": " << seen;
    if (seen.starts_with("refused")) {
      EXPECT_THAT(seen, HasSubstr("game.lock")) << name;
    }
  }
}

}  // namespace
}  // namespace fb
