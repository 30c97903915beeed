#include "platform/desktop/folder_lock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fb {

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path file = folder / "game.lock";
  int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock needs no writing, so a lock file in a folder that has since become read-only still serves.
  if (descriptor == -1) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor == -1) return FolderLock(-1);
  int status;
  while ((status = flock(descriptor, LOCK_EX | LOCK_NB)) == -1 && errno == EINTR) continue;
  if (status == -1 && errno == EWOULDBLOCK) {
    close(descriptor);
    return std::nullopt;
  }
  // A file system without locks guards nothing, but need not stop the game.
  return FolderLock(descriptor);
}

FolderLock::~FolderLock() {
  if (descriptor_ != -1) close(descriptor_);
}

}  // namespace fb
