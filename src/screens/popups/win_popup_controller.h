#pragma once

#include "screens/popups/level_end_popup.h"

namespace fb {

/// After chosen levels it offers the next extra level, once it has slid in.
class WinPopupController : public LevelEndPopup {
  COMPONENT(WinPopupController, LevelEndPopup)

 private:
  void OnOpened() override;
  void OnNextButtonClick() override;
  void OnHomeButtonClick() override { GoHome("home"); }
  void OnReplayButtonClick() override;
};

/// The offer. Its one parameter is an Answer, which hears as the popup begins to close.
class ExtraLevelPopupController : public BasePopup {
 public:
  Required<Button> noButton, yesButton;

  void Init(const UIParams& initParams) override;
  void Start() override;

  COMPONENT(ExtraLevelPopupController, BasePopup, noButton, yesButton)

 private:
  void OnNoButtonClick();
  void OnYesButtonClick();

  Answer onComplete;
};

}  // namespace fb
