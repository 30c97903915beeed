/*
 * Gives the end-of-level popups their buttons and ways out. Each way is a GameManager method that
 * runs when the closing effect ends, after an ad where one is due.
 */
#include "screens/popups/level_end_popup.h"

namespace fb {

void LevelEndPopup::Init(const UIParams& initParams) {
  BasePopup::Init(initParams);
  // Undoes the switch-off that Dismiss made on an earlier visit.
  SetInteractable(true);
}

void LevelEndPopup::Start() {
  Wire(nextButton, &Self::OnNextButtonClick);
  Wire(homeButton, &Self::OnHomeButtonClick);
  Wire(replayButton, &Self::OnReplayButtonClick);
}

void LevelEndPopup::Update() {
  // A level can end under the pause popup, and then be left from there.
  if (!GameManager::Ins->level()) Close();
}

void LevelEndPopup::Dismiss(Callback action) {
  SetInteractable(false);
  BasePopup::Dismiss(std::move(action));
}

void LevelEndPopup::LeaveAfterInterstitial(const std::string& placement, Pacing pacing, Way way) {
  GameManager::Ins->CanShowAds() ? AfterInterstitial(placement, pacing, Leave(way)) : Leave(way)();
}

void LevelEndPopup::LeaveAfterRewardedAd(const std::string& placement, Way way) {
  // Leave only builds the callback; the trailing call runs it at once when no ad is due.
  GameManager::Ins->CanShowAds() ? AfterRewardedAd(placement, Leave(way)) : Leave(way)();
}

void LevelEndPopup::GoHome(const std::string& placement) {
  AfterInterstitial(placement, Pacing::Unpaced, Leave(&GameManager::QuitGame));
}

Callback LevelEndPopup::Leave(Way way) {
  // DismissLater reaches the virtual Dismiss, so the buttons go dead on this path too.
  return DismissLater([way] { std::invoke(way, *GameManager::Ins); });
}

void LevelEndPopup::SetInteractable(bool on) {
  for (Button* button : object().GetAll<Button>()) button->interactable = on;
}

}  // namespace fb
