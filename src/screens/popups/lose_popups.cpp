/*
 * Brings in the button group of the loss popups later than the card, and tracks its arrival
 * separately. Each opening restarts that sequence from scale 0.
 */
#include "screens/popups/lose_popups.h"

namespace fb {
namespace {

constexpr float kPopInDelay = 1.5f;
constexpr float kPopInTime = 0.3f;

// Anchored positions.
constexpr Vec2 kGiveUpButton{0, -139};
constexpr Vec2 kGroupUnderAd{0, -420};
constexpr Vec2 kExtraGroupUnderAd{0, -530};

}  // namespace

void BaseLosePopup::Init(const UIParams& initParams) {
  LevelEndPopup::Init(initParams);
  SetShown(adBadge, GameManager::Ins->CanShowAds());
  StartRoutine(PopInButtons());
}

void BaseLosePopup::OnNextButtonClick() {
  LeaveAfterInterstitial("lose_no_thanks", Pacing::Unpaced, &GameManager::QuitGame);
}

double BaseLosePopup::ShownAt(const Button& button) const {
  const double shownAt = LevelEndPopup::ShownAt(button);
  // A button in the group counts as shown from the later of two times: a card in at 10.2 and a
  // group in at 11.8 give 11.8.
  return button.object().IsWithin(buttonGroup()) ? std::max(shownAt, poppedInAt_) : shownAt;
}

Routine BaseLosePopup::PopInButtons() {
  // Stops a pop-in left from an earlier visit before the scale and the arrival time are reset.
  popIn_.Kill();
  poppedInAt_ = kNever;
  buttonGroup().SetScale(0);
  // Counts real seconds, so the group is fully in about 1.5 + 0.3 = 1.8 seconds after Init.
  co_await RealSeconds(kPopInDelay);
  popIn_ = tween().Scale(buttonGroup(), 1, kPopInTime).SetEase(Ease::OutBack).OnComplete([this] {
    poppedInAt_ = scene().time().realNow;
  });
}

void LosePopupController::Start() {
  BaseLosePopup::Start();
  nextButton->object().SetAnchoredPosition(kGiveUpButton);
  // The group keeps its place until a native ad has loaded.
  nativeAds->OnAdLoaded.Subscribe(this, [this] { buttonGroup().SetAnchoredPosition(kGroupUnderAd); });
}

void ExtraLosePopupController::Init(const UIParams& initParams) {
  BaseLosePopup::Init(initParams);
  // Placed at every opening, without waiting for an ad to load.
  buttonGroup().SetAnchoredPosition(kExtraGroupUnderAd);
}

void ExtraLosePopupController::Start() {
  BaseLosePopup::Start();
  Wire(continueButton, &Self::OnContinueButtonClick);
}

void ExtraLosePopupController::OnReplayButtonClick() {
  LeaveAfterInterstitial("replay", Pacing::Paced, &GameManager::OnReplay);
}

}  // namespace fb
