#pragma once

#include "runtime/game_manager.h"
#include "screens/detours.h"
#include "screens/popups/base_popup.h"

namespace fb {

/// What the popups after a win and after a loss share: three buttons, and their ways on.
class LevelEndPopup : public BasePopup {
 public:
  Required<Button> nextButton, homeButton, replayButton;

  void Init(const UIParams& initParams) override;
  void Start() override;
  void Update() override;

  COMPONENT(LevelEndPopup, BasePopup, nextButton, homeButton, replayButton)

 protected:
  /// One of the game manager's operations.
  using Way = void (GameManager::*)();

  virtual void OnNextButtonClick() = 0;
  virtual void OnHomeButtonClick() = 0;
  virtual void OnReplayButtonClick() = 0;

  void Dismiss(Callback action = {}) override;
  /// These two leave the ad out on the first levels, where none are due.
  void LeaveAfterInterstitial(const std::string& placement, Pacing pacing, Way way);
  void LeaveAfterRewardedAd(const std::string& placement, Way way);
  /// The way home has its ad on every level.
  void GoHome(const std::string& placement);

 private:
  Callback Leave(Way way);
  void SetInteractable(bool on);
};

}  // namespace fb
