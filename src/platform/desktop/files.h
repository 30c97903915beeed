#pragma once

#include <filesystem>
#include <string>

#include "engine/files.h"

namespace fb {

/// Leaves the old content or the new, never part of either. False if it could not be written.
bool ReplaceFile(const std::filesystem::path& file, const std::string& content);

}  // namespace fb
