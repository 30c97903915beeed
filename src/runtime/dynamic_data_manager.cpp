/*
 * Keeps the player's progress in members backed by the platform's store, and builds level names
 * and counter keys from the catalogue. Start loads the members, so the getters give 0 until it has
 * run. After that hints, skips and unlocked levels are read from memory and their setters write
 * both, while the play and win counters have no member and use the store both ways.
 */
#include "runtime/dynamic_data_manager.h"

#include "platform/key_value_store.h"
#include "platform/platform.h"

namespace fb {
namespace {

KeyValueStore& Store() { return *platform().store; }

}  // namespace

std::string DynamicDataManager::GetLevelString(int index, GameType type) const {
  return "Level " + std::to_string(GetData(index, type).LevelId);
}

std::string DynamicDataManager::GetCurTopLevelString() const {
  // Progress can lie past the last level: with 50 levels, a 50 is read as index 49.
  return GetLevelString(std::min(curTopLevel, TotalLevelNum() - 1), GameType::Normal);
}

const Sprite& DynamicDataManager::GetHintImage(int index, GameType type) const {
  return GetData(index, type == GameType::Normal ? type : GameType::Extra).HintImage;
}

void DynamicDataManager::SetNumHint(int value) {
  // Member and store change before the event is raised, so a listener that asks NumHint() gets the
  // new number.
  Store().SetInt(NumHintPrefString, numHint = value);
  OnHintNumChange.Raise();
}

void DynamicDataManager::SetNumSkip(int value) {
  Store().SetInt(NumSkipPrefString, numSkip = value);
  OnSkipNumChange.Raise();
}

void DynamicDataManager::SetCurTopLevel(int value) {
  // At 5, a 3 is ignored, while a 5 or a 7 is stored.
  if (value >= curTopLevel) Store().SetInt(TopLevelPrefString, curTopLevel = value);
}

void DynamicDataManager::SetCurExtraLevel(int value) {
  if (value >= curExtraLevel) Store().SetInt(CurExtraLevelPrefString, curExtraLevel = value);
}

// The counters are read from the store, which holds them in memory, so entries with one id always agree.

int DynamicDataManager::GetLevelPlayNum(int index, GameType type) const {
  return Store().GetInt(PlayKey(index, type));
}

int DynamicDataManager::GetLevelWinNum(int index, GameType type) const {
  return Store().GetInt(WinKey(index, type));
}

void DynamicDataManager::AddLevelPlayNum(int index, GameType type) {
  Store().SetInt(PlayKey(index, type), GetLevelPlayNum(index, type) + 1);
}

void DynamicDataManager::AddLevelWinNum(int index, GameType type) {
  Store().SetInt(WinKey(index, type), GetLevelWinNum(index, type) + 1);
}

void DynamicDataManager::Start() {
  const Vec2 screen = scene().view().pixels();
  AspectRatio = screen.y / screen.x;
  // A negative number could not be an index, so it counts as 0.
  curTopLevel = std::max(0, Store().GetInt(TopLevelPrefString));
  curExtraLevel = std::max(0, Store().GetInt(CurExtraLevelPrefString));
  // One past the last index is allowed, as no extra level is left then. With 10 levels, a saved 12
  // becomes 10 and is written back.
  if (curExtraLevel > TotalExtraLevelNum())
    Store().SetInt(CurExtraLevelPrefString, curExtraLevel = TotalExtraLevelNum());
  // A missing key gives one hint, and nothing is written until the number first changes.
  numHint = Store().GetInt(NumHintPrefString, 1);
  numSkip = Store().GetInt(NumSkipPrefString, 1);
  // Comes after the load, which would otherwise overwrite it.
  if (IsHack) curTopLevel = TotalLevelNum() - 1;
}

std::string DynamicDataManager::PlayKey(int index, GameType type) const {
  // The enum's value is the index, so the order must be that of GameType. The key ends in the
  // level's id, not its place, so id 7 gives LevelPlayNum7 wherever the level stands in the list.
  constexpr std::array kPrefixes = {LevelPlayNumPrefString, ExtraLevelPlayNumPrefString,
                                    ChallengeLevelPlayNumPrefString};
  return kPrefixes[static_cast<int>(type)] + std::to_string(GetData(index, type).LevelId);
}

std::string DynamicDataManager::WinKey(int index, GameType type) const {
  constexpr std::array kPrefixes = {LevelWinNumPrefString, ExtraLevelWinNumPrefString,
                                    ChallengeLevelWinNumPrefString};
  return kPrefixes[static_cast<int>(type)] + std::to_string(GetData(index, type).LevelId);
}

}  // namespace fb
