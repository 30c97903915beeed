#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fb {

/// None if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Leaves the old content or the new, never part of either. False if it could not be written.
bool ReplaceFile(const std::filesystem::path& file, const std::string& content);

}  // namespace fb
