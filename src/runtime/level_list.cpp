/*
 * Reads the catalogue of levels, fills in the pictures that its entries leave out, and builds the
 * folder and file names of each line. The pictures come after the fields, since they are derived
 * from each entry's icon and id.
 */
#include "runtime/level_list.h"

#include <fmt/core.h>

#include "engine/render/picture.h"
#include "engine/templates/assets.h"

namespace fb {
namespace {

void FillInPictures(std::vector<LevelData>& line, GameType type, const Assets& assets) {
  for (LevelData& level : line) {
    // The fallback is drawn at 1.25 times the small icon's size: 200 by 240 becomes 250 by 300.
    if (!level.BigLevelIcon) level.BigLevelIcon = {level.LevelIcon.picture, level.LevelIcon.size * 1.25f};
    if (level.HintImage) continue;
    const std::string file = assets.generatedFolder() + "/" + HintFile(type, level.LevelId);
    level.HintImage = {Picture::FromPng(file, kHintPixels), kHintPixels};
  }
}

}  // namespace

std::string LevelFolder(GameType type) {
  // The normal line's folder has no name in front.
  return fmt::format("{}Levels/", type == GameType::Normal ? "" : EnumName(type));
}

std::string HintFile(GameType type, int levelId) {
  return fmt::format("hints/{}-{}.png", EnumName(type), levelId);
}

void LevelData::Validate(Checker& check) const {
  // The default of -1 fails here, so an entry without an id is reported.
  check.That(LevelId >= 0, LevelId, "must be set, to 0 or more");
  check.Set(LevelIcon);
}

const std::vector<LevelData>& LevelList::Line(GameType type) const {
  return type == GameType::Normal ? levels : type == GameType::Extra ? extraLevels : challengeLevels;
}

void Read(const Node& node, LevelList& list, Reader& reader) {
  FieldList fields;
  list.ListFields(fields);
  if (!reader.ReadFields(node, fields)) return;
  Checker(fields, node, reader.faults()).NotEmpty(list.levels);
  FillInPictures(list.levels, GameType::Normal, reader.assets());
  FillInPictures(list.extraLevels, GameType::Extra, reader.assets());
  FillInPictures(list.challengeLevels, GameType::Challenge, reader.assets());
}

}  // namespace fb
