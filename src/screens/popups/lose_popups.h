#pragma once

#include "screens/popups/level_end_popup.h"
#include "ui/native_ads_controller.h"

namespace fb {

/// Here `nextButton` gives the level up. Its parent, the button group, pops in a little later than the rest.
class BaseLosePopup : public LevelEndPopup {
 public:
  Required<NativeAdsController> nativeAds;
  /// Shown when the second chance costs an ad.
  Ref<Object> adBadge;

  void Init(const UIParams& initParams) override;

  COMPONENT(BaseLosePopup, LevelEndPopup, nativeAds, adBadge)

 protected:
  Object& buttonGroup() const { return *nextButton->object().parent(); }
  /// The button group's only once it has popped in.
  double ShownAt(const Button& button) const override;

 private:
  void OnNextButtonClick() override;
  void OnHomeButtonClick() override { GoHome("lose_home"); }
  Routine PopInButtons();

  HeldTween popIn_;
  double poppedInAt_ = 0;
};

/// After a normal or a challenge level.
class LosePopupController : public BaseLosePopup {
 public:
  void Start() override;

  COMPONENT(LosePopupController, BaseLosePopup)

 private:
  void OnReplayButtonClick() override { LeaveAfterRewardedAd("replay", &GameManager::OnReplay); }
};

/// After an extra level, which can be taken up again where it was lost.
class ExtraLosePopupController : public BaseLosePopup {
 public:
  Required<Button> continueButton;

  void Init(const UIParams& initParams) override;
  void Start() override;

  COMPONENT(ExtraLosePopupController, BaseLosePopup, continueButton)

 private:
  void OnContinueButtonClick() { LeaveAfterRewardedAd("continue", &GameManager::OnContinue); }
  void OnReplayButtonClick() override;
};

}  // namespace fb
