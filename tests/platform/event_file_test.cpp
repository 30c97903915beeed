#include "platform/desktop/event_file.h"

#include <gtest/gtest.h>

#include "platform/desktop/files.h"
#include "platform/desktop/temp_folder.h"

namespace fb {
namespace {

TEST(EventFileTest, AFullFileMakesWayAndOnlyOneIsKept) {
  const TempFolder folder;
  EventFile file(folder.path() / "events.jsonl");
  const auto line = [](char c) { return std::string(EventFile::kMaxBytes * 2 / 5, c); };
  for (const char c : {'a', 'b', 'c', 'd', 'e'}) file.Append(line(c));

  EXPECT_TRUE(ReadFile(folder.path() / "events.jsonl") == line('e') + "\n");
  EXPECT_TRUE(ReadFile(folder.path() / "events.jsonl.1") == line('c') + "\n" + line('d') + "\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

}  // namespace
}  // namespace fb
