#pragma once

#include <string>
#include <vector>

#include "engine/render/text.h"
#include "screens/popups/base_popup.h"

namespace fb {

/// A question. Its parameters are an Answer, which hears once the popup has gone, the text and the title as
/// std::string, and the index of the yes button to show.
class NormalAskController : public BasePopup {
 public:
  std::vector<Ref<Button>> yesButton;
  Required<Button> noButton;
  Required<Text> askText, titleText;

  void Init(const UIParams& initParams) override { Ask(initParams, Param<int>(initParams, 3)); }
  void Validate(Checker& check) const override { check.NotEmpty(yesButton); }
  void Start() override;

  COMPONENT(NormalAskController, BasePopup, yesButton, noButton, askText, titleText)

 protected:
  /// Opens with the first three parameters.
  void Ask(const UIParams& initParams, int yesVariant);
  void Reply(bool yes);
  virtual void OnNoButtonClick() { Reply(false); }

 private:
  void OnYesButtonClick() { Reply(true); }

  Answer onComplete;
};

/// Asks whether the player will watch an ad, while the level stands still. Before the index of the yes button
/// come two more parameters: `noShowFull`, and a banner flag that is not read.
class RewardAskPopupController : public NormalAskController {
 public:
  void Init(const UIParams& initParams) override;

  COMPONENT(RewardAskPopupController, NormalAskController)

 private:
  void OnNoButtonClick() override;

  bool noShowFull = false;  ///< a no is followed by an interstitial
};

}  // namespace fb
