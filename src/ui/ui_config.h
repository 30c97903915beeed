/*
 * Keeps the screen names in one place as compile-time constants. They are plain character
 * pointers, so compare them by their text and not with ==. No rule leads from constant to value:
 * Home leaves out the ending of "HomePanel", while WifiPopup keeps it.
 */
#pragma once

namespace fb {

/// The names that screens are opened by, which are also those of their templates.
struct UIConfig {
  static constexpr const char* Loading = "LoadingPanel";
  static constexpr const char* Home = "HomePanel";
  static constexpr const char* SelectLevel = "SelectLevelPanel";
  static constexpr const char* SelectLevelExtra = "SelectLevelExtraPanel";
  static constexpr const char* Gameplay = "GameplayPanel";
  static constexpr const char* Win = "WinPopup";
  static constexpr const char* Lose = "LosePopup";
  static constexpr const char* ExtraLose = "ExtraLosePopup";
  static constexpr const char* Pause = "PausePopup";
  static constexpr const char* RewardAsk = "RewardAskPopup";
  static constexpr const char* NormalAsk = "NormalAskPopup";
  static constexpr const char* Rate = "RatePopup";
  static constexpr const char* Hint = "HintPopup";
  // The value has "Ads" where the constant has "Ad".
  static constexpr const char* AdBreak = "AdsBreakPopup";
  // The value has the plural "Levels", the constant the singular.
  static constexpr const char* ExtraLevelPopup = "ExtraLevelsPopup";
  static constexpr const char* WifiPopup = "WifiPopup";
};

}  // namespace fb
