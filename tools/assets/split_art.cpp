// Splits the art package's one large JSON file into an SVG for each icon, so that the game reads only the
// pictures it shows.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Icons that lose a visible part to SDL_image, which skips <use> and some gradients. They are left out, so
/// that naming one is a load error instead of a broken picture.
const std::set<std::string> kMisdrawn = {"eleven-oclock", "man-zombie", "nazar-amulet", "person-zombie",
                                         "shamrock",      "student",    "woman-golfing"};

/// A tone always comes with its four siblings, which tells "ear-light" from "police-car-light".
bool IsSkinTone(const std::string& name, const json& icons) {
  for (std::string_view tone : {"-medium-light", "-medium-dark", "-light", "-medium", "-dark"}) {
    if (name.ends_with(tone)) return icons.contains(name.substr(0, name.size() - tone.size()) + "-medium");
  }
  return false;
}

void WriteSvg(const fs::path& file, const std::string& body) {
  std::ofstream out;
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(file);
  out << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)" << body
      << "</svg>\n";
  out.close();
}

void SplitArt(const fs::path& package_file, const fs::path& folder) {
  json package = json::parse(std::ifstream(package_file));
  json& icons = package.at("icons");
  for (const auto& [name, alias] : package.at("aliases").items()) {
    const std::string body = icons.at(alias.at("parent").get<std::string>()).at("body");
    icons[name]["body"] =
        alias.value("hFlip", false) ? R"svg(<g transform="matrix(-1 0 0 1 32 0)">)svg" + body + "</g>" : body;
  }

  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, icon] : icons.items()) {
    if (IsSkinTone(name, icons) || kMisdrawn.contains(name)) continue;
    WriteSvg(folder / (name + ".svg"), icon.at("body"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: split_art ICONS_JSON OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    SplitArt(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "split_art: {}\n", error.what());
    return 1;
  }
}
