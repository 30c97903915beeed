/*
 * Builds a headless game and drives it frame by frame, throwing Stuck when an error is logged or a
 * wait takes too long. Wait, WaitUntil and StartLevel all advance the game through Step, so the
 * hooks and the error check cover their frames too. The stage owns the game and, if no data folder
 * was given, a temporary one.
 */
#include "playtest/stage.h"

#include <fmt/format.h>

#include "platform/desktop/desktop_platform.h"
#include "runtime/game_manager.h"
#include "services/ads/ad_manager.h"
#include "ui/canvas_manager.h"

namespace fb::playtest {

// The temporary folder is created inside the initialiser of dataFolder_, which works only because
// throwaway_ is declared before it.
Stage::Stage(Assets& assets, const StageOptions& options)
    : dataFolder_(options.dataFolder.empty() ? throwaway_.emplace().path().string() : options.dataFolder) {
  std::unique_ptr<Platform> platform = MakeDesktopPlatform({.dataFolder = dataFolder_,
                                                            .assetFolder = assets.folder(),
                                                            .configUrl = options.configUrl,
                                                            .headless = true});
  // Has to run before the platform is moved into the game.
  Call(options.prepare, *platform);
  game_ = std::make_unique<Game>(assets, std::move(platform), options.size, options.seed);
}

void Stage::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Call(beforeFrame);
    game_->Guard([this] { scene().Step(); });
    // Throws ahead of onFrame, so that hook does not see a frame with an error.
    if (failOnError && log_.Count(log::Level::Error) > 0) {
      throw Stuck(fmt::format("{}", fmt::join(log_.Lines(log::Level::Error), "\n")));
    }
    Call(onFrame);
  }
}

void Stage::WaitUntil(const std::function<bool()>& condition, const std::string& what, float seconds) {
  // The condition is tested before each frame, so one that already holds costs none.
  for (int framesLeft = seconds * Time::kFrameRate; !condition(); Step()) {
    if (framesLeft-- <= 0) throw Stuck(fmt::format("waited {} s in vain for {}", seconds, what));
  }
}

bool Stage::IsOpen(const std::string& screen) const {
  const auto& loaded = CanvasManager::Ins->loaded();
  return loaded.contains(screen) && loaded.at(screen)->object().active();
}

void Stage::StartLevel(const Level& level) {
  // Gives the loading screen a frame to open; one that is not open yet would pass for one that has
  // ended.
  Step();
  WaitUntil([this] { return !IsOpen(UIConfig::Loading); }, "the loading screen to end");
  for (const auto& [name, screen] : CanvasManager::Ins->loaded()) {
    if (screen->object().active()) screen->Close();
  }
  GameManager::Ins->Load(level.index, level.type);
  CanvasManager::Ins->OpenUI(UIConfig::Gameplay);
  if (AdManager::Ins) AdManager::Ins->ShowBanner(false, 1);
  Step();
}

}  // namespace fb::playtest
