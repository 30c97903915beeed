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

/// Where this user's progress goes by default.
std::string UserDataFolder();
/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace fb
