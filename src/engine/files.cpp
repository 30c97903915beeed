#include "engine/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fb {

std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t maxBytes) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer; the type is checked on what was opened.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (descriptor < 0) throw FileError(fmt::format("cannot be read ({})", std::strerror(errno)));
  struct Closer {
    int descriptor;
    ~Closer() { close(descriptor); }
  } closer{descriptor};

  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) throw FileError("is not a regular file");
  const std::string tooLarge = fmt::format("is larger than {}", DescribeBytes(maxBytes));
  if (size_t(status.st_size) > maxBytes) throw FileError(tooLarge);

  // The file may grow while it is read, so the bound holds for what is read, not for what was stated.
  std::string content(size_t(status.st_size) + 1, '\0');
  size_t filled = 0;
  for (;;) {
    if (filled == content.size()) {
      if (filled > maxBytes) throw FileError(tooLarge);
      content.resize(std::min(2 * filled, maxBytes + 1));
    }
    const ssize_t count = read(descriptor, content.data() + filled, content.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw FileError(fmt::format("cannot be read ({})", std::strerror(errno)));
    if (count == 0) break;
    filled += count;
  }
  if (filled > maxBytes) throw FileError(tooLarge);
  content.resize(filled);
  return content;
}

std::string DescribeBytes(size_t bytes) {
  if (bytes >= kMiB && bytes % kMiB == 0) return fmt::format("{} MiB", bytes / kMiB);
  if (bytes >= 1024 && bytes % 1024 == 0) return fmt::format("{} KiB", bytes / 1024);
  return fmt::format("{} bytes", bytes);
}

}  // namespace fb
