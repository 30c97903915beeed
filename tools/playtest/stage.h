#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "engine/log.h"
#include "platform/desktop/temp_folder.h"
#include "playtest/level.h"

namespace fb::playtest {

/// The game cannot go on as it should.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct StageOptions {
  Vec2i size{720, 1280};
  uint32_t seed = 1;
  /// A throwaway one unless given.
  std::string dataFolder;
  std::string configUrl;
  /// May fill the store or replace services before the game starts.
  std::function<void(Platform&)> prepare;
};

/// The real game, without a display or a sound card. Only one can exist at a time.
class Stage {
 public:
  /// These run before and after every frame.
  Callback beforeFrame, onFrame;
  /// While on, an error in the log throws Stuck at the end of its frame.
  bool failOnError = true;

  explicit Stage(Assets& assets, const StageOptions& options = {});

  Scene& scene() { return game_->scene(); }
  const std::string& dataFolder() const { return dataFolder_; }
  log::Capture& log() { return log_; }

  void Step(int frames = 1);
  /// In real time.
  void Wait(float seconds) { Step(RoundToInt(seconds * Time::kFrameRate)); }
  /// Throws Stuck, saying that it waited for `what`, if that takes longer than the time given.
  void WaitUntil(const std::function<bool()>& condition, const std::string& what, float seconds = 20);

  /// Whether the screen or popup of that name is showing.
  bool IsOpen(const std::string& screen) const;
  /// Waits out the loading screen and goes straight into a level, as the level select would.
  void StartLevel(const Level& level);

 private:
  std::optional<TempFolder> throwaway_;
  std::string dataFolder_;
  log::Capture log_;
  std::unique_ptr<Game> game_;
};

}  // namespace fb::playtest
