/*
 * Appends more than an event file may hold and looks at what is left on disk: the full file moves
 * to a name ending in ".1", or is begun anew where a folder occupies that name.
 */
#include "platform/desktop/event_file.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/desktop/files.h"
#include "platform/desktop/temp_folder.h"

namespace fb {
namespace {

TEST(EventFileTest, AFullFileMakesWayAndOnlyOneIsKept) {
  const TempFolder folder;
  EventFile file(folder.path() / "events.jsonl");
  // Two lines of two fifths of the limit fit and a third does not. So a and b move aside, c and d
  // later replace them there, and e begins the current file.
  const auto line = [](char c) { return std::string(EventFile::kMaxBytes * 2 / 5, c); };
  for (const char c : {'a', 'b', 'c', 'd', 'e'}) file.Append(line(c));

  EXPECT_TRUE(ReadFile(folder.path() / "events.jsonl") == line('e') + "\n");
  EXPECT_TRUE(ReadFile(folder.path() / "events.jsonl.1") == line('c') + "\n" + line('d') + "\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(EventFileTest, WithoutRoomForTheOlderFileTheFullOneStartsAnewAndSaysSoOnce) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.path() / "events.jsonl.1");
  EventFile file(folder.path() / "events.jsonl");
  const std::string line(EventFile::kMaxBytes * 2 / 5, 'a');
  const log::Capture log;
  // The file is full before the third, fifth and seventh line, yet only one message may come of
  // it.
  for (int i = 0; i < 7; ++i) file.Append(line);

  EXPECT_TRUE(ReadFile(folder.path() / "events.jsonl") == line + "\n");
  EXPECT_EQ(log.Count(log::Level::Info), 1);
  EXPECT_TRUE(log.Contains("events.jsonl.1 cannot be made"));
}

}  // namespace
}  // namespace fb
