#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/files.h"
#include "engine/log.h"
#include "platform/desktop/json_remote_config.h"
#include "platform/desktop/notification_file.h"
#include "platform/desktop/temp_folder.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

/// Valid, and larger than any file of the data folder may be.
std::string LargeJson(const std::string& item) {
  std::string json = "[" + item;
  while (json.size() <= 2 * kMiB) json += ", " + item;
  return json + "]";
}

TEST(DataFilesTest, OneThatIsTooLargeOrNotAFileIsIgnoredWithAWarning) {
  const TempFolder folder;
  const fs::path notifications = folder.path() / "notifications.json";
  const fs::path config = folder.path() / "remote-config.json";
  const std::string notification =
      R"({"id": 1, "time": "2030-03-20T12:00:00Z", "title": "a", "message": "b", "channel": "c"})";
  const std::pair<const char*, std::function<void(const fs::path&, const std::string&)>> damages[] = {
      {"is larger than 1 MiB",
       [](const fs::path& file, const std::string& json) { std::ofstream(file) << json; }},
      {"is not a regular file", [](const fs::path& file, const std::string&) { mkfifo(file.c_str(), 0600); }},
      {"is not a regular file",
       [](const fs::path& file, const std::string&) { fs::create_symlink("/dev/zero", file); }},
  };
  Mailbox mailbox;
  for (const auto& [problem, damage] : damages) {
    fs::remove(notifications);
    fs::remove(config);
    damage(notifications, LargeJson(notification));
    damage(config, R"({"key": "value", "padding": ")" + std::string(2 * kMiB, ' ') + R"("})");
    const log::Capture log;
    NotificationFile{mailbox, notifications};
    const JsonRemoteConfig remoteConfig(mailbox, {.activatedFile = config});

    EXPECT_EQ(remoteConfig.GetValue("key"), "") << problem;
    const std::vector<std::string> warnings = log.Lines(log::Level::Warn);
    ASSERT_EQ(warnings.size(), 2) << problem;
    EXPECT_THAT(warnings[0], testing::HasSubstr("notifications.json " + std::string(problem)));
    EXPECT_THAT(warnings[1], testing::HasSubstr("remote-config.json is ignored: it " + std::string(problem)));
  }
}

}  // namespace
}  // namespace fb
