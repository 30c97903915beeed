/*
 * Builds the set of services that the game uses on a desktop and works out which folders it needs.
 * Progress, events, notifications and the activated configuration get files under one data folder.
 * A headless run has services that do nothing or give a fixed answer in place of rumble, links and
 * the network check. UserDataFolder finds a default for the data folder, and DataFolderProblem
 * tells whether something that is not a folder stands in a path's way.
 */
#include "platform/desktop/desktop_platform.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/log.h"
#include "platform/desktop/event_file.h"
#include "platform/desktop/house_ads/house_mediation.h"
#include "platform/desktop/house_ads/house_network.h"
#include "platform/desktop/json_remote_config.h"
#include "platform/desktop/notification_file.h"
#include "platform/desktop/rumble.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/links.h"
#include "platform/network_state.h"
#include "platform/review.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

// Reachable means that some interface other than loopback is up and running, not that any server
// answers. If the interfaces cannot be listed, it counts as offline.
class NetworkInterfaces : public NetworkState {
 public:
  bool IsReachable() const override {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = first; entry && !up; entry = entry->ifa_next) {
      // Masking three flags and comparing with two demands that the loopback flag is clear: a
      // loopback interface has all three set and does not match.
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

/// Links go to the system's own opener as one argument, never through a command line.
class SystemLinks : public Links {
 public:
  void Share(const std::string& text) override {
    if (SDL_SetClipboardText(text.c_str()) != 0) log::Warn("The link was not copied: {}", SDL_GetError());
  }

 private:
  void Launch(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) log::Warn("The link was not opened: {}", SDL_GetError());
  }
};

class NoLinks : public Links {
 public:
  void Share(const std::string&) override {}

 private:
  void Launch(const std::string&) override {}
};

/// There is no store here, so every request succeeds without a dialog.
class SilentReview : public Review {
 public:
  explicit SilentReview(Mailbox& mailbox) : mailbox_(mailbox) {}

  void RequestInfo(std::function<void(const Error&, const ReviewInfo&)> done) override {
    // The answer goes through the mailbox, so done is not called from inside the request.
    mailbox_.Post([done] { done(std::nullopt, {}); });
  }
  void Launch(const ReviewInfo&, std::function<void(const Error&)> done) override {
    mailbox_.Post([done] { done(std::nullopt); });
  }

 private:
  Mailbox& mailbox_;
};

/// Takes over a folder name that SDL made. Without one, the working folder has to do.
std::string TakeFolder(char* name) {
  // SDL hands over ownership of the string, which has to go back through SDL_free; the returned
  // path is a copy.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(name, SDL_free);
  // SDL's name ends in a separator, so parent_path strips only that: /opt/game/ becomes /opt/game.
  return name ? fs::path(name).parent_path() : fs::current_path();
}

/// A folder from the environment or the account, if it is given as an absolute path. A relative one would be
/// read from wherever the game was started.
std::optional<fs::path> AbsoluteFolder(const char* folder) {
  // An empty value is a relative path as well, so it counts as not set.
  if (!folder || fs::path(folder).is_relative()) return std::nullopt;
  return fs::path(folder);
}

}  // namespace

std::unique_ptr<Platform> MakeDesktopPlatform(const DesktopOptions& options) {
  const fs::path data = options.dataFolder;
  auto desktop = std::make_unique<Platform>();
  // SilentReview keeps a reference to this mailbox. It stays valid after the return because the
  // Platform is on the heap and only its pointer moves.
  Mailbox& mailbox = desktop->mailbox;
  desktop->productName = "Fiddlebox";
  desktop->applicationId = "games.fiddlebox";
  desktop->store = std::make_unique<SqliteStore>(data / "progress.db");
  desktop->clock = std::make_unique<Clock>();

  desktop->mediation = std::make_unique<HouseMediation>(mailbox);
  desktop->secondNetwork = std::make_unique<HouseNetwork>(mailbox);
  desktop->bidder = std::make_unique<HouseBidder>(mailbox);

  desktop->remoteConfig = std::make_unique<JsonRemoteConfig>(
      mailbox, JsonRemoteConfig::Places{.url = options.configUrl,
                                        .bundledFile = fs::path(options.assetFolder) / "remote-config.json",
                                        .activatedFile = data / "remote-config.json"});
  const auto events = std::make_shared<EventFile>(data / "events.jsonl");
  desktop->analytics = std::make_unique<FileAnalytics>(events);
  desktop->attribution = std::make_unique<FileAttribution>(mailbox, events);
  desktop->notifications = std::make_unique<NotificationFile>(mailbox, data / "notifications.json");
  desktop->review = std::make_unique<SilentReview>(mailbox);

  if (options.headless) {
    desktop->haptics = std::make_unique<NoHaptics>();
    desktop->network = std::make_unique<AlwaysOnline>();
    desktop->links = std::make_unique<NoLinks>();
  } else {
    desktop->haptics = std::make_unique<Rumble>();
    desktop->network = std::make_unique<NetworkInterfaces>();
    desktop->links = std::make_unique<SystemLinks>();
  }
  return desktop;
}

// Returns the reason why no folder can be there, or an empty string if none is found. With
// /home/a/x/y, where only /home/a exists, the walk tries y, then x, then a, and accepts a if it is
// a folder; if it is a file, the message names /home/a.
std::string DataFolderProblem(const std::string& path) {
  if (path.empty()) return "an empty path names no folder";
  // The nearest part of the path that is there has to be a folder, or none can be made.
  std::error_code error;
  for (fs::path part = fs::absolute(path, error); !error && part.has_relative_path();
       part = part.parent_path()) {
    const fs::file_status status = fs::status(part, error);
    if (status.type() != fs::file_type::not_found) {
      // A part whose state cannot be read gives no message.
      return error || fs::is_directory(status) ? "" : part.string() + " is not a folder";
    }
    // A part that is not found can set the error as well, which would end the walk before its
    // parent is tried.
    error.clear();
  }
  return "";
}

std::string UserDataFolder() {
  // Where the desktop keeps applications' data, as its own rules find it.
  if (const auto data = AbsoluteFolder(std::getenv("XDG_DATA_HOME"))) return *data / "fiddlebox";
  std::optional<fs::path> home = AbsoluteFolder(std::getenv("HOME"));
  // The account is looked up only when HOME gave no absolute path; without an account, home stays
  // empty.
  if (const passwd* account = home ? nullptr : getpwuid(getuid())) home = AbsoluteFolder(account->pw_dir);
  if (!home) {
    throw std::runtime_error(
        "There is no home folder to keep progress in: HOME is not set, and this account has none. Give a "
        "folder with --data-dir.");
  }
  return *home / ".local/share/fiddlebox";
}

std::string ProgramFolder() { return TakeFolder(SDL_GetBasePath()); }

}  // namespace fb
