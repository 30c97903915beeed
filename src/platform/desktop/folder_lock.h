#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace fb {

/// Keeps a data folder to one copy of the game at a time. Two copies on one folder would each save their
/// own progress over the other's, so that it could go back.
///
/// The lock is the system's advisory lock on the folder itself (or, where that cannot be had, on a file in
/// it), so it goes with the process, however that ends, and is not passed on to programs that the game
/// starts.
class FolderLock {
 public:
  /// None if another process holds the folder. Creates the folder if need be. Where no lock can be taken
  /// in a folder that cannot be written either, the lock holds nothing: nothing will be saved there. In a
  /// folder that can be written, that throws, with a line that says why.
  static std::optional<FolderLock> Take(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;  ///< -1 if nothing is held
};

}  // namespace fb
