#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "engine/templates/assets.h"
#include "platform/platform.h"

namespace fb {

/// The assets beside the running program, or those of another folder. Throws a Fault if they are unusable.
std::unique_ptr<Assets> OpenAssets(const std::string& folder = {});

/// One run of the game: the main scene on a platform. Stepping the scene is all it takes to play it.
class Game {
 public:
  /// Throws a Fault if the main scene cannot be loaded.
  Game(Assets& assets, std::unique_ptr<Platform> platform, Vec2i screenPixels, uint32_t seed,
       AudioDevice* audioDevice = nullptr);

  Scene& scene() { return scene_; }

  /// Runs frames of the scene. If they throw while there is a level, that is logged, the level is left for
  /// the level select, and the result is false: the game can go on. Without a level the exception passes.
  bool Guard(const Callback& frames);

 private:
  std::unique_ptr<Platform> platform_;
  Scene scene_;
};

}  // namespace fb
