/*
 * Offers the scarcer item in return for an ad, with time held while it is open. The item is picked
 * once per opening and then decides the text, the icon and the reward.
 */
#include "screens/popups/ad_break_popup_controller.h"

#include "runtime/dynamic_data_manager.h"
#include "screens/detours.h"
#include "services/ads/ad_manager.h"

namespace fb {

void AdBreakPopupController::Init(const UIParams& initParams) {
  BasePopup::Init(initParams);
  rewardItemType = ScarcerItem();
  desText->text = rewardItemType == ItemType::Skip ? "Watch Ads To Get 3 Skip?" : "Watch Ads To Get 3 Hint?";
  onComplete = Param<Callback>(initParams, 0);
  itemIcon->sprite = itemSprites[static_cast<int>(rewardItemType)];
  itemIcon->SetNativeSize();
  HoldTime(true);
}

void AdBreakPopupController::Start() {
  Wire(yesButton, &Self::OnYesButtonClick);
  Wire(noButton, &Self::OnNoButtonClick);
}

ItemType AdBreakPopupController::ScarcerItem() const {
  const int hints = DynamicDataManager::Ins->NumHint(), skips = DynamicDataManager::Ins->NumSkip();
  if (hints == skips) return static_cast<ItemType>(random().Int(0, 2));
  return skips < hints ? ItemType::Skip : ItemType::Hint;
}

void AdBreakPopupController::OnYesButtonClick() {
  // With an ad manager, a yes leaves without running onComplete; without one, onComplete still
  // runs.
  const Callback leave = DismissLater(AdManager::Ins ? Callback() : onComplete);
  // The item is granted outside the guard in `leave`, so the reward does not depend on the popup
  // still being open.
  AfterRewardedAd("ad_break", [item = rewardItemType, leave] {
    GrantItems(item);
    leave();
  });
}

void AdBreakPopupController::OnNoButtonClick() {
  AfterInterstitial("ad_break", Pacing::Paced, DismissLater(onComplete));
}

}  // namespace fb
