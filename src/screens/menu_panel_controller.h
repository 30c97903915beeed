#pragma once

#include "engine/widgets/slider.h"
#include "screens/base_screen.h"

namespace fb {

/// The home screen, with its slide to play.
class MenuPanelController : public BaseScreen {
 public:
  Required<Slider> slider;
  Required<Button> debugButton;

  void Init(const UIParams&) override { slider->SetValue(0); }
  void Start() override;
  void Update() override;

  COMPONENT(MenuPanelController, BaseScreen, slider, debugButton)

 private:
  void OnDrag(float value);
  void TestAdsButton();
};

}  // namespace fb
