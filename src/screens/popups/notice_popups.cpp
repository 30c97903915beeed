/*
 * Fills two simple popups from their parameters; the hint also holds time until it is dismissed.
 */
#include "screens/popups/notice_popups.h"

namespace fb {

void HintPopupController::Init(const UIParams& initParams) {
  BasePopup::Init(initParams);
  hintImage->sprite = Param<Sprite>(initParams, 0);
  hintImage->SetNativeSize();
  HoldTime(true);
}

void WifiPopupController::Init(const UIParams& initParams) {
  onComplete = Param<Callback>(initParams, 0);
  BasePopup::Init(initParams);
}

}  // namespace fb
