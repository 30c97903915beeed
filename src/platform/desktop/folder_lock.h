#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace fb {

/// Keeps a data folder to one copy of the game at a time. Two copies on one folder would each save their
/// own progress over the other's, so that it could go back.
///
/// The lock is the system's advisory lock on a file in the folder, so it goes with the process, however
/// that ends, and is not passed on to programs that the game starts.
class FolderLock {
 public:
  /// None if another process holds the folder. Creates the folder if need be. Where no lock can be taken
  /// at all, as in a read-only folder without a lock file, the lock holds nothing: nothing will be saved
  /// there either.
  static std::optional<FolderLock> Take(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;  ///< -1 if nothing is held
};

}  // namespace fb
