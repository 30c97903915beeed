#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "runtime/level_controller.h"
#include "screens/popups/base_popup.h"

namespace fb {

/// Breaks into a long level to offer whichever item the player has fewer of. Its one parameter is a Callback
/// that arms the next break; a player who watches the ad is spared that.
class AdBreakPopupController : public BasePopup {
 public:
  Required<Text> desText;
  Required<Image> itemIcon;
  std::array<Sprite, 2> itemSprites;  ///< by ItemType
  Required<Button> yesButton, noButton;

  void Init(const UIParams& initParams) override;
  void Start() override;

  COMPONENT(AdBreakPopupController, BasePopup, desText, itemIcon, itemSprites, yesButton, noButton)

 private:
  ItemType ScarcerItem() const;
  void OnYesButtonClick();
  void OnNoButtonClick();

  ItemType rewardItemType = ItemType::Hint;
  Callback onComplete;
};

}  // namespace fb
