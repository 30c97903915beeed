// Splits the art package's one JSON file into an SVG for each object, so that the game reads only those it
// shows.

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

/// A skin-tone variant of another icon, as opposed to a "traffic-light".
bool IsVariant(const std::string& name, const nlohmann::json& icons) {
  for (std::string_view tone : {"-medium-light", "-medium-dark", "-light", "-medium", "-dark"}) {
    if (name.ends_with(tone) && icons.contains(name.substr(0, name.size() - tone.size()))) return true;
  }
  return false;
}

/// SDL_image would draw these wrongly; leaving them out makes naming one a load error.
bool NeedsUnsupportedSvg(const std::string& body) {
  return body.find("<use") != std::string::npos || body.find("<filter") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: split_art ICONS.json FOLDER");
  const nlohmann::json package = nlohmann::json::parse(std::ifstream(argv[1]));
  const nlohmann::json& icons = package.at("icons");
  const std::filesystem::path folder = argv[2];
  std::filesystem::create_directories(folder);

  for (const auto& [name, icon] : icons.items()) {
    const std::string body = icon.at("body");
    if (IsVariant(name, icons) || NeedsUnsupportedSvg(body)) continue;
    std::ofstream file(folder / (name + ".svg"));
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
        icon.value<int>("width", package.at("width")), icon.value<int>("height", package.at("height")), body);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "split_art: {}\n", error.what());
  return 1;
}
