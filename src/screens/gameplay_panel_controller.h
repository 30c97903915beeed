#pragma once

#include "engine/render/text.h"
#include "runtime/level_list.h"
#include "screens/base_screen.h"

namespace fb {

/// The bar over a running level, and the text that takes its place at the win.
class GameplayPanelController : public BaseScreen {
 public:
  Required<Button> pauseButton, replayButton, hintButton, skipButton;
  Required<Text> hintNumText, skipNumText;
  /// Each button wears its count while there are any left, and else the ad badge.
  Required<Object> hintNum, hintAdsIcon, skipNum, skipAdsIcon;
  Required<Object> winText;
  float winTextMoveTime = 0;                  ///< seconds
  Vec2 winTextStartPos{0}, winTextEndPos{0};  ///< anchored positions

  void Init(const UIParams&) override { ResetWinText(); }
  void StartLevel(GameType curGameType);
  void ShowWinText();
  void UpdateHintButton();
  void UpdateSkipButton();

  void Start() override;
  void Update() override;

  COMPONENT(GameplayPanelController, BaseScreen, pauseButton, replayButton, hintButton, hintNumText, hintNum,
            hintAdsIcon, skipButton, skipNumText, skipNum, skipAdsIcon, winText, winTextMoveTime,
            winTextStartPos, winTextEndPos)

 private:
  void HandleClick(const Callback& action) override;
  void OnPauseButtonClick();
  void OnReplayButtonClick();
  void OnHintButtonClick();
  void OnSkipButtonClick();

  /// The level is being played, with no popup over it.
  bool InPlay() const;
  /// For what follows an ad, by when the level may have ended or another popup opened.
  Callback IfStillInPlay(Callback action) const;
  void ResetWinText();
  void ShowButtons(bool basics, bool helps);

  bool canClickButton = false;
  double nextClickTime_ = 0;  ///< real seconds
  HeldTween winTextTween_;
};

/// Has no behaviour.
class HintButtonController : public Component {
  COMPONENT(HintButtonController, Component)
};

}  // namespace fb
