#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace fb {

struct DesktopOptions {
  std::string dataFolder;
  std::string assetFolder;
  /// Where the remote configuration is: http, https or file. Empty for the one among the assets.
  std::string configUrl;
  /// For tools and tests: no link opens, nothing rumbles, the network counts as up, and every answer takes
  /// the same number of frames on every run (but for a fetch from `configUrl`, which takes real time).
  bool headless = false;
};

std::unique_ptr<Platform> MakeDesktopPlatform(const DesktopOptions& options);

/// Why `path` cannot be a data folder, or nothing if it can (or might yet).
std::string DataFolderProblem(const std::string& path);
/// Where this user's progress goes by default. Throws if this account has no home folder.
std::string UserDataFolder();
/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace fb
