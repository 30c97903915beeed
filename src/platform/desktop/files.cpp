#include "platform/desktop/files.h"

#include <fstream>
#include <sstream>

namespace fb {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

bool ReplaceFile(const std::filesystem::path& file, const std::string& content) {
  const std::filesystem::path draft = file.string() + ".new";
  std::ofstream out(draft, std::ios::binary);
  out << content;
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(draft, file, error);
  return out && !error;
}

}  // namespace fb
