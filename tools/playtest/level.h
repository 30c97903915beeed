#pragma once

#include <string>
#include <vector>

#include "engine/templates/assets.h"
#include "runtime/level_list.h"

namespace fb::playtest {

/// One entry of the catalogue.
struct Level {
  GameType type = GameType::Normal;
  int index = 0;
  int id = 0;
  std::string path;    ///< "Levels/Level 12"
  std::string folder;  ///< "Levels/012-picnic", or empty if there is none

  /// "picnic"
  std::string name() const { return folder.substr(folder.find('-') + 1); }
};

/// The levels of all three lines, in order. Throws a Fault for a faulty catalogue.
std::vector<Level> ReadCatalogue(Assets& assets);
/// By path, folder or name; throws if there is no such level.
Level FindLevel(Assets& assets, const std::string& wanted);

}  // namespace fb::playtest
