/*
 * Puts unusable, oversized and borderline files before the readers of notifications and remote
 * configuration, each test in a temporary folder of its own. The first test damages both files
 * alike and expects one warning for each and no value from the configuration. The second takes
 * values through a fetch and an activation, then starts anew from the kept file alone and compares
 * what is in force. Requests there are answered through the mailbox, so a delivery has to follow
 * each one before its result is looked at.
 */
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/files.h"
#include "engine/log.h"
#include "platform/desktop/files.h"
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
  // Each entry pairs the words expected in the warning with the function that does the damage. A
  // plain open of the pipe for reading would block, as it has no writer, and a read of /dev/zero
  // would never reach an end, so a reader has to look at the kind of file first.
  const std::pair<const char*, std::function<void(const fs::path&, const std::string&)>> damages[] = {
      {"is larger than 1 MiB",
       [](const fs::path& file, const std::string& json) { std::ofstream(file) << json; }},
      {"is not a regular file", [](const fs::path& file, const std::string&) { mkfifo(file.c_str(), 0600); }},
      {"is not a regular file",
       [](const fs::path& file, const std::string&) { fs::create_symlink("/dev/zero", file); }},
  };
  Mailbox mailbox;
  for (const auto& [problem, damage] : damages) {
    // Both names must be free: mkfifo and create_symlink fail on one that exists. Removing a link
    // takes away the link and not its target.
    fs::remove(notifications);
    fs::remove(config);
    damage(notifications, LargeJson(notification));
    // This is a valid object, so "key" would read as "value" if the size were not looked at.
    damage(config, R"({"key": "value", "padding": ")" + std::string(2 * kMiB, ' ') + R"("})");
    const log::Capture log;
    NotificationFile{mailbox, notifications};
    const JsonRemoteConfig remoteConfig(mailbox, {.activatedFile = config});

    EXPECT_EQ(remoteConfig.GetValue("key"), "") << problem;
    const std::vector<std::string> warnings = log.Lines(log::Level::Warn);
    // An assertion that ends the test, since the next lines index the list. Notifications come
    // first because their reader is built first.
    ASSERT_EQ(warnings.size(), 2) << problem;
    EXPECT_THAT(warnings[0], testing::HasSubstr("notifications.json " + std::string(problem)));
    EXPECT_THAT(warnings[1], testing::HasSubstr("remote-config.json is ignored: it " + std::string(problem)));
  }
}

TEST(DataFilesTest, TheKeptRemoteConfigurationIsOneTheNextStartReadsBack) {
  const TempFolder folder;
  const fs::path server = folder.path() / "server.json", kept = folder.path() / "remote-config.json";
  Mailbox mailbox;
  using InForce = std::pair<std::string, std::string>;
  const auto inForce = [](const JsonRemoteConfig& config) {
    return InForce(config.GetValue("big"), config.GetValue("k1"));
  };
  // Brings the server's values into force, but for the refused keys.
  const auto activate = [&](const std::string& json, const std::vector<std::string>& refused = {}) {
    ReplaceFile(server, json);
    JsonRemoteConfig config(mailbox, {.bundledFile = server, .activatedFile = kept});
    bool fetched = false;
    // The pointer turns into a bool, so a null one, for a fetch without values, leaves this false.
    config.Fetch([&](const RemoteConfigService::Fetched* values) { fetched = values; });
    mailbox.Deliver();
    EXPECT_TRUE(fetched);
    config.Activate(refused, [] {});
    mailbox.Deliver();
    return inForce(config);
  };
  // Just under what a fetch may be, of the values that grow most when written as text.
  const auto large = [](const std::string& value) {
    std::string json = "{";
    // Stopping 200 bytes short of the limit leaves room for the last entry, "big" and the closing
    // brace.
    for (int i = 0; json.size() < kMiB - 200; ++i)
      json += fmt::format(R"({}"k{}":{})", i ? "," : "", i, value);
    return json + R"(, "big": )" + value + "}";
  };
  const std::string half = R"({"big": ")" + std::string(kMiB / 2, 'x') + R"("})";
  const struct {
    const char* what;
    std::string before, json;
    std::vector<std::string> refused;
    bool keptAnew;
  } cases[] = {
      {"objects", "{}", large(R"({"a":"\"b\""})"), {}, true},
      {"numbers", "{}", large("1"), {}, true},
      {"texts", "{}", large(R"("\"\"")"), {}, true},
      // The refused key keeps its large value from before, and both together are more than is read.
      {"too much together", half, large("2"), {"big"}, false},
  };
  for (const auto& [what, before, json, refused, keptAnew] : cases) {
    SCOPED_TRACE(what);
    const InForce old = activate(before);
    const InForce now = activate(json, refused);
    const log::Capture log;
    const JsonRemoteConfig next(mailbox, {.activatedFile = kept});
    EXPECT_EQ(log.Count(log::Level::Warn), 0) << testing::PrintToString(log.Lines(log::Level::Warn));
    EXPECT_LE(fs::file_size(kept), kMiB);
    // In the last case "big" stays at half a MiB and the new numbers add almost a whole one, about
    // 1.5 MiB together, so the kept file must still give the old pair. Comparing inside
    // EXPECT_TRUE keeps such long values out of a failure message.
    EXPECT_TRUE(inForce(next) == (keptAnew ? now : old));
  }
}

}  // namespace
}  // namespace fb
