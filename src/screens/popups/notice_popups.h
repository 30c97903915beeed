#pragma once

#include "engine/render/image.h"
#include "screens/popups/base_popup.h"

// Popups that only want to be read and closed.

namespace fb {

/// Shows its one parameter, a Sprite, while the level stands still.
class HintPopupController : public BasePopup {
 public:
  Required<Image> hintImage;
  Required<Button> closeButton;

  void Init(const UIParams& initParams) override;
  void Start() override { Wire(closeButton, &Self::OnCloseButtonClick); }

  COMPONENT(HintPopupController, BasePopup, hintImage, closeButton)

 private:
  void OnCloseButtonClick() { Dismiss(); }
};

/// Says that there is no network. Its one parameter is a Callback that carries on after it.
class WifiPopupController : public BasePopup {
 public:
  Required<Button> closeButton;

  void Init(const UIParams& initParams) override;
  void Validate(Checker& check) const override { check.Set(effect); }
  void Start() override { Wire(closeButton, &Self::OnCloseButtonClick); }

  COMPONENT(WifiPopupController, BasePopup, closeButton)

 private:
  void OnCloseButtonClick() { Dismiss(onComplete); }

  Callback onComplete;
};

}  // namespace fb
