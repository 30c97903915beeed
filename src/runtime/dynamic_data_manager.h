#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/templates/asset.h"
#include "runtime/level_list.h"

namespace fb {

/// The catalogue, and the player's progress, which every change saves at once. An index is a level's place,
/// from 0, in its own line.
class DynamicDataManager : public Component {
 public:
  static inline Ref<DynamicDataManager> Ins;

  static constexpr const char* TopLevelPrefString = "TopLevel";
  static constexpr const char* CurExtraLevelPrefString = "ExtraLevel";
  static constexpr const char* NumHintPrefString = "NumHint";
  static constexpr const char* NumSkipPrefString = "NumSkip";
  // These are followed by the level's id.
  static constexpr const char* LevelPlayNumPrefString = "LevelPlayNum";
  static constexpr const char* LevelWinNumPrefString = "LevelWinNum";
  static constexpr const char* ExtraLevelPlayNumPrefString = "ExtraLevelPlayNum";
  static constexpr const char* ExtraLevelWinNumPrefString = "ExtraLevelWinNum";
  static constexpr const char* ChallengeLevelPlayNumPrefString = "ChallengeLevelPlayNum";
  static constexpr const char* ChallengeLevelWinNumPrefString = "ChallengeLevelWinNum";

  Event<> OnHintNumChange, OnSkipNumChange;
  float AspectRatio = 0;  ///< the screen's height over its width
  int NumLevelPlay = 0;   ///< level loads in this run; the screens reset it
  /// For developers: unlocks every normal level, without saving that.
  bool IsHack = false;
  Asset<LevelList> levelList;

  int TotalNum(GameType type) const { return levelList->Line(type).size(); }
  int TotalLevelNum() const { return TotalNum(GameType::Normal); }
  int TotalExtraLevelNum() const { return TotalNum(GameType::Extra); }
  int TotalChallengeLevelNum() const { return TotalNum(GameType::Challenge); }

  const LevelData& GetData(int index, GameType type) const { return levelList->Line(type).at(index); }
  const LevelData& GetLevelData(int index) const { return GetData(index, GameType::Normal); }
  const LevelData& GetExtraLevelData(int index) const { return GetData(index, GameType::Extra); }
  const LevelData& GetChallengeLevelData(int index) const { return GetData(index, GameType::Challenge); }
  /// "Level " and the id.
  std::string GetLevelString(int index, GameType type) const;
  std::string GetCurTopLevelString() const;
  /// Challenge levels have no hints.
  const Sprite& GetHintImage(int index, GameType type) const;

  int NumHint() const { return numHint; }
  int NumSkip() const { return numSkip; }
  void SetNumHint(int value);
  void SetNumSkip(int value);

  /// The highest unlocked normal level and the next extra level. Neither goes down, and both can lie beyond
  /// the end of their line.
  int CurTopLevel() const { return curTopLevel; }
  int CurExtraLevel() const { return curExtraLevel; }
  void SetCurTopLevel(int value);
  void SetCurExtraLevel(int value);

  int GetLevelPlayNum(int index, GameType type) const;
  int GetLevelWinNum(int index, GameType type) const;
  void AddLevelPlayNum(int index, GameType type);
  void AddLevelWinNum(int index, GameType type);

  void Validate(Checker& check) const override { check.Set(levelList); }
  void Awake() override { Ins = this; }
  void Start() override;

  COMPONENT(DynamicDataManager, Component, IsHack, levelList)

 private:
  std::string PlayKey(int index, GameType type) const;
  std::string WinKey(int index, GameType type) const;

  int numSkip = 0, curTopLevel = 0, curExtraLevel = 0, numHint = 0;
};

}  // namespace fb
