#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace fb {

constexpr size_t kMiB = size_t(1) << 20;

/// Why a file was not read. The text goes after the file's name: "is larger than 1 MiB".
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The whole of a regular file, or none if there is no such file. Throws a FileError for anything that is
/// not a regular file, such as a pipe or a device, and for a file of more than `maxBytes`: whatever stands
/// there, at most that much is read, and nothing waits for a writer.
std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t maxBytes = kMiB);

/// "1 MiB", "64 KiB", or "100 bytes".
std::string DescribeBytes(size_t bytes);

}  // namespace fb
