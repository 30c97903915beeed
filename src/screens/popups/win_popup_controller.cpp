/*
 * Runs the win popup and the extra-level offer that it may open once its own opening effect has
 * ended. The two are joined by an Answer: a yes dismisses the win popup while the offer closes and
 * starts the level.
 */
#include "screens/popups/win_popup_controller.h"

#include <fmt/core.h>

#include "runtime/dynamic_data_manager.h"
#include "runtime/level_controller.h"
#include "ui/canvas_manager.h"

namespace fb {
namespace {

void StartNextExtraLevel() {
  CanvasManager::Ins->OpenUI(UIConfig::Gameplay);
  GameManager::Ins->OnExtraLevel(DynamicDataManager::Ins->CurExtraLevel());
}

}  // namespace

void WinPopupController::Init(const UIParams& initParams) {
  LevelEndPopup::Init(initParams);
  ShowGift();
}

void WinPopupController::ShowGift() {
  if (!gift) return;
  const LevelController* level = GameManager::Ins->level();
  // With no level or an empty gift list the badge is hidden; otherwise only the first gift is
  // shown.
  const bool given = level && !level->winGift.empty();
  gift->SetShown(given);
  if (!given) return;
  const LevelGift& first = level->winGift.front();
  if (giftText) giftText->text = fmt::format("+{}", first.GiftNum);
  if (giftIcon) giftIcon->sprite = giftSprites[static_cast<int>(first.GiftType)];
}

void WinPopupController::OnOpened() {
  if (!GameManager::Ins->ShowExtraLevel()) return;
  // The guard is made now, so a yes acts only on this visit of the win popup; a no leaves it open.
  const Answer answer = [makeWay = DismissLater({})](bool yes) {
    if (yes) makeWay();
  };
  CanvasManager::Ins->OpenUI(UIConfig::ExtraLevelPopup, {answer});
}

void WinPopupController::OnNextButtonClick() {
  // The outer guard covers the wait for the notice, since LeaveAfterInterstitial takes its own
  // guard only when it is called.
  AfterOfflineNotice(
      IfStillOpen([this] { LeaveAfterInterstitial("next", Pacing::Unpaced, &GameManager::OnNextLevel); }));
}

void WinPopupController::OnReplayButtonClick() {
  LeaveAfterInterstitial("replay", Pacing::Unpaced, &GameManager::OnReplay);
}

void ExtraLevelPopupController::Init(const UIParams& initParams) {
  onComplete = Param<Answer>(initParams, 0);
  BasePopup::Init(initParams);
}

void ExtraLevelPopupController::Start() {
  Wire(noButton, &Self::OnNoButtonClick);
  Wire(yesButton, &Self::OnYesButtonClick);
}

void ExtraLevelPopupController::OnNoButtonClick() {
  Call(onComplete, false);
  Dismiss();
}

void ExtraLevelPopupController::OnYesButtonClick() {
  const auto accept = [this] {
    // Answers first, so the win popup starts to leave together with this one; the next level
    // starts when the offer's closing effect ends.
    Call(onComplete, true);
    Dismiss(StartNextExtraLevel);
  };
  AfterInterstitial("extra_level", Pacing::Paced, IfStillOpen(accept));
}

}  // namespace fb
