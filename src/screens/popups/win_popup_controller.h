#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "screens/popups/level_end_popup.h"

namespace fb {

/// After chosen levels it offers the next extra level, once it has slid in.
class WinPopupController : public LevelEndPopup {
 public:
  /// On the card, so that a level's gift is told above the shade: the badge, its count and its picture.
  Ref<Object> gift;
  Ref<Text> giftText;
  Ref<Image> giftIcon;
  std::array<Sprite, 2> giftSprites;  ///< by ItemType

  void Init(const UIParams& initParams) override;

  COMPONENT(WinPopupController, LevelEndPopup, gift, giftText, giftIcon, giftSprites)

 private:
  void ShowGift();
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
