#pragma once

#include <array>

#include "engine/render/image.h"
#include "screens/popups/base_popup.h"

namespace fb {

/// Stops the level, and holds the two switches and the way home.
class PausePopoupController : public BasePopup {
 public:
  /// The picture for off, then the one for on.
  using SwitchSprites = std::array<Sprite, 2>;

  Required<Button> homeButton, soundButton, vibrateButton, closeButton;
  Required<Image> soundIcon, vibrateIcon;
  Required<Image> soundButtonIcon, vibrateButtonIcon;  ///< the backgrounds
  SwitchSprites soundSprite, vibrateSpirte, buttonSprite;

  void Init(const UIParams& initParams) override;
  void Start() override;

  COMPONENT(PausePopoupController, BasePopup, homeButton, soundButton, soundIcon, soundButtonIcon,
            vibrateButton, vibrateIcon, vibrateButtonIcon, soundSprite, vibrateSpirte, buttonSprite,
            closeButton)

 private:
  void OnHomeButtonClick();
  void OnSoundButtonClick();
  void OnVibrateButtonClick();
  void OnCloseButtonClick() { Dismiss(); }
  void ShowSound(bool on);
  void ShowVibrate(bool on);
};

}  // namespace fb
