#include "platform/desktop/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fb {
namespace {

enum class Locked { kYes, kByAnother, kCannot };

Locked Lock(int descriptor) {
  int status;
  while ((status = flock(descriptor, LOCK_EX | LOCK_NB)) == -1 && errno == EINTR) continue;
  if (status == 0) return Locked::kYes;
  return errno == EWOULDBLOCK ? Locked::kByAnother : Locked::kCannot;
}

}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // The folder's own lock comes first: it needs no writing, and no one can swap it for another, as a file in
  // the folder could be, or make it a link to somewhere that another folder locks too. A lock file serves
  // where the folder cannot be read, or where its file system locks only files open for writing; it is
  // never a link to elsewhere.
  const std::filesystem::path file = folder / "game.lock";
  const std::pair<const std::filesystem::path&, int> ways[] = {{folder, O_RDONLY | O_DIRECTORY},
                                                               {file, O_RDWR | O_CREAT | O_NOFOLLOW}};
  int error = 0;
  for (const auto& [path, flags] : ways) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0644);
    const Locked locked = descriptor == -1 ? Locked::kCannot : Lock(descriptor);
    error = errno;
    if (locked == Locked::kYes) return FolderLock(descriptor);
    if (descriptor != -1) close(descriptor);
    if (locked == Locked::kByAnother) return std::nullopt;
  }
  // Without a lock, a second copy could save its progress over this one's; that matters only where
  // something can be saved.
  if (!std::filesystem::is_directory(folder, ignored) || access(folder.c_str(), W_OK) != 0)
    return FolderLock(-1);
  throw std::runtime_error("No lock can be had on " + folder.string() + " (" + file.string() + ": " +
                           std::strerror(error) +
                           "), and without one a second copy could set progress back. Give another folder "
                           "with --data-dir.");
}

FolderLock::~FolderLock() {
  if (descriptor_ != -1) close(descriptor_);
}

}  // namespace fb
