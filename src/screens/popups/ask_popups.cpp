/*
 * Puts a yes-or-no question and hands the reply to the opener's callback when the closing effect
 * ends. The reward variant also holds time and can put an interstitial before a no.
 */
#include "screens/popups/ask_popups.h"

#include "screens/detours.h"

namespace fb {

void NormalAskController::Start() {
  for (Button* variant : yesButton) Wire(variant, &Self::OnYesButtonClick);
  Wire(noButton, &Self::OnNoButtonClick);
}

void NormalAskController::Ask(const UIParams& initParams, int yesVariant) {
  BasePopup::Init(initParams);
  onComplete = Param<Answer>(initParams, 0);
  askText->text = Param<std::string>(initParams, 1);
  titleText->text = Param<std::string>(initParams, 2);
  for (int i = 0; i < std::ssize(yesButton); ++i) yesButton[i]->object().SetShown(i == yesVariant);
}

void NormalAskController::Reply(bool yes) {
  // Lets time run during the closing effect instead of only after it.
  HoldTime(false);
  Dismiss([this, yes] { Call(onComplete, yes); });
}

void RewardAskPopupController::Init(const UIParams& initParams) {
  // Has to come first: it sets the askText that is wrapped below.
  Ask(initParams, Param<int>(initParams, 5));
  HoldTime(true);
  askText->text = "Watch Ads To " + askText->text + "?";
  noShowFull = Param<bool>(initParams, 3);
}

void RewardAskPopupController::OnNoButtonClick() {
  const Callback decline = IfStillOpen([this] { Reply(false); });
  noShowFull ? AfterInterstitial("no", Pacing::Paced, decline) : decline();
}

}  // namespace fb
