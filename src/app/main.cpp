/*
 * Reads the command line and plays the game in a desktop window. The options go to Play, which
 * settles the folders, takes the lock, opens the window and the sound, and runs frames under
 * Game::Guard until a run ends without an exception. Exceptions that get out of Play are logged in
 * main, which then returns 1.
 */
#include <random>

#include "app/game.h"
#include "app/size_option.h"
#include "engine/audio/audio_device.h"
#include "engine/log.h"
#include "engine/window.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/sqlite_store.h"

namespace fb {
namespace {

void Play(DesktopOptions options, std::optional<Vec2i> size) {
  const std::unique_ptr<Assets> assets = OpenAssets();
  options.assetFolder = assets->folder();
  if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
  if (const auto why = SqliteStore::PathTooLong(std::filesystem::path(options.dataFolder) / "progress.db")) {
    throw std::runtime_error(*why + " Give a shorter folder with --data-dir.");
  }
  // Before the window, so that a second copy says why it stops and shows nothing.
  const std::optional<FolderLock> lock = FolderLock::Take(options.dataFolder);
  // The lock is a local declared before the window and the game, so it is let go only after both
  // are gone.
  if (!lock) {
    throw std::runtime_error(
        fmt::format("Another copy of the game is using {}. Close it first, or give this one "
                    "another folder with --data-dir.",
                    options.dataFolder));
  }

  Window window("Fiddlebox", size);
  if (const auto icon = assets->FindPicture("puzzle-piece")) window.SetIcon(*icon);
  // Null where sound cannot be opened, which the game accepts. Declared before the game, as the
  // scene keeps using the device until it is destroyed.
  const std::unique_ptr<AudioDevice> audio = AudioDevice::Open();
  Game game(*assets, MakeDesktopPlatform(options), window.surfaceSize(), std::random_device()(), audio.get());
  // The handler refers to locals of this function. With the scene's root as subscriber it is no
  // longer called once the scene is gone.
  window.onForegroundChange.Subscribe(&game.scene().root(), [&](bool foreground) {
    if (audio) audio->Suspend(!foreground);
    platform().onForegroundChange.Raise(foreground);
  });
  while (!game.Guard([&] { window.Run(game.scene()); })) continue;
}

}  // namespace
}  // namespace fb

int main(int argc, char** argv) try {
  fb::DesktopOptions options;
  std::optional<fb::Vec2i> size;
  CLI::App app("Fiddlebox: a long line of small puzzles, each with one trick.", "fiddlebox");
  app.failure_message(CLI::FailureMessage::help);
  app.add_option("--data-dir", options.dataFolder,
                 "Where everything the game keeps is written, in place of ~/.local/share/fiddlebox/")
      ->type_name("DIR")
      ->check(CLI::Validator(fb::DataFolderProblem, ""));
  fb::AddSizeOption(app, size, "The window's size");
  app.add_option("--config-url", options.configUrl, "The remote configuration: http, https or file")
      ->type_name("URL");
  // This macro returns from main by itself on a bad option or on --help, so Play runs only with
  // options that parsed.
  CLI11_PARSE(app, argc, argv);
  fb::Play(options, size);
} catch (const std::exception& error) {
  fb::log::Error("{}", error.what());
  return 1;
}
