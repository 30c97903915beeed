/*
 * Turns the catalogue document into a flat list of levels, grouped by game type, and looks single
 * levels up in that list by comparing strings.
 */
#include "playtest/level.h"

#include <fmt/format.h>

namespace fb::playtest {

std::vector<Level> ReadCatalogue(Assets& assets) {
  Faults faults;
  Reader reader(assets, faults);
  LevelList list;
  Read(assets.Document("catalogue.yaml"), list, reader);
  if (!faults.empty()) throw Fault(fmt::format("{}", fmt::join(faults, "\n")));

  std::vector<Level> levels;
  for (GameType type : kGameTypes) {
    // Restarts for each type, so it is the place within that type's own list; Lint uses it to
    // point at the entry.
    int index = 0;
    for (const LevelData& data : list.Line(type)) {
      const std::string path = fmt::format("{}Level {}", LevelFolder(type), data.LevelId);
      // With no file found, rfind gives npos and the folder stays empty.
      const std::string file = assets.Locate(path).value_or("");
      levels.push_back({type, index++, data.LevelId, path, file.substr(0, file.rfind('/'))});
    }
  }
  return levels;
}

Level FindLevel(Assets& assets, const std::string& wanted) {
  for (const Level& level : ReadCatalogue(assets)) {
    if (wanted == level.path || wanted == level.folder || wanted == level.name()) return level;
  }
  throw std::runtime_error(fmt::format("the catalogue has no level \"{}\"", wanted));
}

}  // namespace fb::playtest
