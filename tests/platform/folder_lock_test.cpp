#include "platform/desktop/folder_lock.h"

#include <gtest/gtest.h>

#include "platform/desktop/files.h"
#include "platform/desktop/temp_folder.h"

namespace fb {
namespace {

TEST(FolderLockTest, OneCopyOfTheGameHoldsAFolderAtATime) {
  const TempFolder folder;
  const std::filesystem::path data = folder.path() / "data";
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

}  // namespace
}  // namespace fb
