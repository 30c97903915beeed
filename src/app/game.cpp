/*
 * Sets up one run of the game and keeps it going when a level fails. The assets are opened with
 * the component registry, the constructor builds the "main" template into the scene, and Guard
 * wraps the running of frames so that an exception costs one level instead of the whole run.
 */
#include "app/game.h"

#include <fmt/format.h>

#include "app/components.h"
#include "engine/log.h"
#include "engine/templates/template_builder.h"
#include "platform/desktop/desktop_platform.h"
#include "runtime/game_manager.h"

namespace fb {
namespace {

/// Lets the platform's answers in at the start of each frame.
class PlatformPump : public Component {
 public:
  void EarlyUpdate() override { platform().Pump(); }

  COMPONENT(PlatformPump, Component)
};

}  // namespace

std::unique_ptr<Assets> OpenAssets(const std::string& folder) {
  const std::string beside = ProgramFolder();
  // An empty folder means "assets" beside the program; the generated folder is beside the program
  // in both cases.
  return std::make_unique<Assets>(folder.empty() ? beside + "/assets" : folder, beside + "/generated",
                                  GameComponents());
}

// platform_ is declared before scene_, so it is built first and outlives the scene.
Game::Game(Assets& assets, std::unique_ptr<Platform> platform, Vec2i screenPixels, uint32_t seed,
           AudioDevice* audioDevice)
    : platform_(std::move(platform)), scene_(assets, screenPixels, seed, audioDevice) {
  scene_.root().Add<PlatformPump>();
  Faults faults;
  Object* main = TemplateBuilder::Instantiate(assets, "main", scene_.root(), faults);
  if (!main) throw Fault(fmt::format("{}", fmt::join(faults, "\n")));
  // Each manager is a root object of its own.
  for (Object* child : std::vector(main->children())) child->SetParent(scene_.root(), false);
  // Only the emptied holder goes, as its children have been moved to the scene's root by now.
  main->Destroy();
}

bool Game::Guard(const Callback& frames) {
  try {
    frames();
    return true;
  } catch (const std::exception& error) {
    GameManager* game = GameManager::Ins;
    if (!game || !game->level()) throw;
    log::Error("The {} level at index {} had to be left: {}", EnumName(game->CurGameType()),
               game->CurLevelIndex(), error.what());
    game->QuitGame();
    return false;
  }
}

}  // namespace fb
