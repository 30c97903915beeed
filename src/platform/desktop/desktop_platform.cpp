#include "platform/desktop/desktop_platform.h"

#include <filesystem>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/desktop/rumble.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/network_state.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

class NetworkInterfaces : public NetworkState {
 public:
  bool IsReachable() const override {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = first; entry && !up; entry = entry->ifa_next) {
      up = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    }
    freeifaddrs(first);
    return up;
  }
};

class AlwaysOnline : public NetworkState {
 public:
  bool IsReachable() const override { return true; }
};

class NoHaptics : public Haptics {
 public:
  void Pulse() override {}
};

/// Takes over a folder name that SDL made. Without one, the working folder has to do.
std::string TakeFolder(char* name) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(name, SDL_free);
  return name ? fs::path(name).parent_path() : fs::current_path();
}

}  // namespace

std::unique_ptr<Platform> MakeDesktopPlatform(const DesktopOptions& options) {
  const fs::path data = options.dataFolder;
  auto desktop = std::make_unique<Platform>();
  desktop->store = std::make_unique<SqliteStore>(data / "progress.db");
  if (options.headless) {
    desktop->haptics = std::make_unique<NoHaptics>();
    desktop->network = std::make_unique<AlwaysOnline>();
  } else {
    desktop->haptics = std::make_unique<Rumble>();
    desktop->network = std::make_unique<NetworkInterfaces>();
  }
  return desktop;
}

std::string UserDataFolder() { return TakeFolder(SDL_GetPrefPath("", "fiddlebox")); }

std::string ProgramFolder() { return TakeFolder(SDL_GetBasePath()); }

}  // namespace fb
