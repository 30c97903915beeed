/*
 * Writes content to a ".new" draft beside the target, then renames it over the target.
 */
#include "platform/desktop/files.h"

#include <fstream>

namespace fb {

bool ReplaceFile(const std::filesystem::path& file, const std::string& content) {
  const std::filesystem::path draft = file.string() + ".new";
  std::ofstream out(draft, std::ios::binary);
  out << content;
  // Closing flushes the rest, so a full disk shows in `out` before the rename.
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(draft, file, error);
  return out && !error;
}

}  // namespace fb
