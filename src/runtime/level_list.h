#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/templates/fields.h"

namespace fb {

/// The three lines of levels.
enum class GameType { Normal, Extra, Challenge };
inline constexpr std::array kGameTypes = {GameType::Normal, GameType::Extra, GameType::Challenge};

/// The resource folder of a line's templates, such as "Levels/".
std::string LevelFolder(GameType type);

/// The size of the hint pictures that the build draws, and where it puts one, from the generated folder.
inline constexpr Vec2i kHintPixels{600, 850};
std::string HintFile(GameType type, int levelId);

struct LevelData {
  /// Names the level's template and its saved counters; its place in the list is its place in play.
  int LevelId = -1;
  Sprite LevelIcon;
  Sprite BigLevelIcon;  ///< unless set, the same picture
  Sprite HintImage;     ///< unless set, the one that the build draws from the solution

  void Validate(Checker& check) const;
  RECORD(LevelId, LevelIcon, BigLevelIcon, HintImage)
};

/// The catalogue.
struct LevelList {
  std::vector<LevelData> levels, extraLevels, challengeLevels;

  const std::vector<LevelData>& Line(GameType type) const;
  RECORD(levels, extraLevels, challengeLevels)
};

void Read(const Node& node, LevelList& list, Reader& reader);

}  // namespace fb
