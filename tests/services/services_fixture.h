#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/desktop/files.h"
#include "platform/desktop/json_remote_config.h"
#include "services/ads/ad_manager.h"
#include "services/remote_config_manager.h"
#include "support/test_game.h"
#include "ui/canvas_manager.h"

namespace fb {

using Json = nlohmann::ordered_json;

/// The real game, on a data folder that lasts from one launch of a test to the next.
class ServicesTest : public GameTest {
 protected:
  ~ServicesTest() override { Quit(); }

  /// Launches, and waits until the remote values are in force and the loading screen has gone.
  Player& Start(const Edits& edits = {}) {
    Player& player = LaunchEdited(edits, options);
    Settle();
    return player;
  }

  void Settle() {
    stage().WaitUntil(RemoteConfigManager::HasReported, "the fetch");
    stage().Wait(1.1f);
    stage().WaitUntil([&] { return !stage().IsOpen(UIConfig::Loading); }, "the loading screen");
  }

  void AlsoPrepare(std::function<void(Platform&)> more) {
    options.prepare = [first = options.prepare, more](Platform& platform) {
      Call(first, platform);
      more(platform);
    };
  }

  /// Makes the next launches fetch these values, in a fixed number of frames.
  void SetRemoteValues(const std::string& json) {
    ReplaceFile(folder.path() / "server.json", json);
    AlsoPrepare([this](Platform& platform) {
      platform.remoteConfig = std::make_unique<JsonRemoteConfig>(
          platform.mailbox, JsonRemoteConfig::Places{.bundledFile = folder.path() / "server.json",
                                                     .activatedFile = folder.path() / "remote-config.json"});
    });
  }

  /// Stops the clock of the next launches at a local time.
  void SetClock(Date day, int hour, int minute) {
    struct StoppedClock : Clock {
      explicit StoppedClock(DateTime time) : time(time) {}
      DateTime Now() const override { return time; }
      DateTime time;
    };
    AlsoPrepare([=](Platform& platform) {
      platform.clock = std::make_unique<StoppedClock>(AtLocalTime(day, hour, minute));
    });
  }

  /// The lines of the event file that are of that type and, if given, that name.
  std::vector<Json> Recorded(const std::string& type, const std::string& name = {}) const {
    std::vector<Json> found;
    std::ifstream file(folder.path() / "events.jsonl");
    for (std::string text; std::getline(file, text);) {
      const Json line = Json::parse(text);
      if (line["type"] == type && (name.empty() || line["name"] == name)) found.push_back(line);
    }
    return found;
  }

  TempFolder folder;
  StageOptions options{.dataFolder = folder.path()};
};

inline constexpr Date kSomeDay{std::chrono::year(2030) / 3 / 20};

}  // namespace fb
