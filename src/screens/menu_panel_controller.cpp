/*
 * Opens level select once the slider is dragged to its end, and lets the slider run back while it
 * is not held.
 */
#include "screens/menu_panel_controller.h"

#include "platform/ad_mediation.h"
#include "platform/platform.h"
#include "ui/canvas_manager.h"

namespace fb {
namespace {

/// Lengths of the slider a second.
constexpr float kSlideBackSpeed = 3;

}  // namespace

void MenuPanelController::Start() {
  slider->onValueChanged.Subscribe(this, [this](float value) { OnDrag(value); });
  Wire(debugButton, &Self::TestAdsButton);
}

void MenuPanelController::Update() {
  // At 3 lengths a second, a slider let go at 0.6 takes about 0.2 seconds to return.
  if (!slider->held()) slider->SetValue(slider->value() - kSlideBackSpeed * deltaTime());
}

void MenuPanelController::OnDrag(float value) {
  if (value < 1) return;
  HandleClick([this] {
    Close();
    CanvasManager::Ins->OpenUI(UIConfig::SelectLevel);
  });
}

void MenuPanelController::TestAdsButton() { platform().mediation->ShowDebugger(); }

}  // namespace fb
