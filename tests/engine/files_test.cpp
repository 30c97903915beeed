/*
 * Runs ReadFile with a bound of 100 bytes over a table of things that can stand at a path. The
 * cases share one path, which the loop clears before it makes the next. An absent file is no error
 * but gives nullopt, which differs from the empty string of an empty file.
 */
#include "engine/files.h"

#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/desktop/temp_folder.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

TEST(ReadFileTest, ReadsOnlyARegularFileWithinItsBound) {
  const TempFolder folder;
  const fs::path file = folder.path() / "file";
  const auto write = [&](size_t bytes) { std::ofstream(file) << std::string(bytes, 'x'); };
  const struct {
    const char* what;
    std::function<void()> make;
    std::optional<std::string> content;
    // When set, ReadFile must throw exactly this message, and `content` isn't looked at.
    const char* problem;
  } cases[] = {
      {"absent", [] {}, std::nullopt, nullptr},
      {"empty", [&] { write(0); }, "", nullptr},
      {"at the bound", [&] { write(100); }, std::string(100, 'x'), nullptr},
      {"past the bound", [&] { write(101); }, std::nullopt, "is larger than 100 bytes"},
      {"a folder", [&] { fs::create_directory(file); }, std::nullopt, "is not a regular file"},
      {"a pipe that nobody writes", [&] { mkfifo(file.c_str(), 0600); }, std::nullopt,
       "is not a regular file"},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }, std::nullopt,
       "is not a regular file"},
      {"a link to a file past the bound",
       [&] {
         // The link is within the bound and its target is not, so the size has to be that of the
         // target.
         std::ofstream(folder.path() / "large") << std::string(101, 'x');
         fs::create_symlink(folder.path() / "large", file);
       },
       std::nullopt, "is larger than 100 bytes"},
  };
  for (const auto& test : cases) {
    // Removes a link but not what it leads to, and accepts a path where nothing stands.
    fs::remove_all(file);
    test.make();
    if (test.problem) {
      // Opening a pipe to read normally blocks until a writer comes, so a reader that didn't check
      // the kind of file first could hang here.
      EXPECT_THAT([&] { ReadFile(file, 100); }, testing::ThrowsMessage<FileError>(test.problem)) << test.what;
    } else {
      EXPECT_EQ(ReadFile(file, 100), test.content) << test.what;
    }
  }
  EXPECT_EQ(DescribeBytes(kMiB), "1 MiB");
  EXPECT_EQ(DescribeBytes(256 << 10), "256 KiB");
}

}  // namespace
}  // namespace fb
