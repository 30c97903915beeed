/*
 * Runs the bar over a level: it wires the four buttons, keeps the hint and skip counts current,
 * and swaps the buttons for the win text. The game manager's start and win events drive StartLevel
 * and ShowWinText, while the data manager's change events refresh the counts. Every click passes
 * the guard in HandleClick, and actions that wait for an interstitial are checked again when their
 * turn comes.
 */
#include "screens/gameplay_panel_controller.h"

#include "runtime/dynamic_data_manager.h"
#include "runtime/game_manager.h"
#include "screens/detours.h"
#include "services/sound_manager.h"
#include "ui/canvas_manager.h"

namespace fb {
namespace {

/// Clicks closer than this many seconds are one double click, which must not spend two skips.
constexpr double kDoubleClickTime = 0.4;

// A count of 3 shows the count badge with "3"; at 0 the ad badge takes its place, though the text
// is still written.
void ShowCount(int count, Text& text, Object& countBadge, Object& adBadge) {
  adBadge.SetShown(count <= 0);
  countBadge.SetShown(count > 0);
  text.text = std::to_string(count);
}

}  // namespace

void GameplayPanelController::Start() {
  Wire(pauseButton, &Self::OnPauseButtonClick);
  Wire(replayButton, &Self::OnReplayButtonClick);
  Wire(hintButton, &Self::OnHintButtonClick);
  Wire(skipButton, &Self::OnSkipButtonClick);

  GameManager& game = *GameManager::Ins;
  game.OnWin.Subscribe(this, [this] { ShowWinText(); });
  game.OnStart.Subscribe(this, [this](GameType type) { StartLevel(type); });
  StartLevel(game.CurGameType());  // the first level is loaded before the panel is

  UpdateHintButton();
  UpdateSkipButton();
  DynamicDataManager::Ins->OnHintNumChange.Subscribe(this, [this] { UpdateHintButton(); });
  DynamicDataManager::Ins->OnSkipNumChange.Subscribe(this, [this] { UpdateSkipButton(); });
}

void GameplayPanelController::Update() {
  // An ad's close button lies right over the skip button.
  if (scene().suspended()) nextClickTime_ = scene().time().realNow + kDoubleClickTime;
}

void GameplayPanelController::StartLevel(GameType curGameType) {
  // A challenge level offers neither hint nor skip, only pause and replay.
  ShowButtons(true, curGameType != GameType::Challenge);
  ResetWinText();
}

void GameplayPanelController::ShowWinText() {
  winTextTween_ = tween().AnchoredMove(*winText, winTextEndPos, winTextMoveTime).SetEase(Ease::OutBack);
  PlaySound(SoundManager::kWinText);
  // Stays false until ResetWinText runs, at the next level start or Init, so the won level takes
  // no more clicks.
  canClickButton = false;
  ShowButtons(false, false);
}

void GameplayPanelController::UpdateHintButton() {
  ShowCount(DynamicDataManager::Ins->NumHint(), *hintNumText, *hintNum, *hintAdsIcon);
}

void GameplayPanelController::UpdateSkipButton() {
  ShowCount(DynamicDataManager::Ins->NumSkip(), *skipNumText, *skipNum, *skipAdsIcon);
}

void GameplayPanelController::HandleClick(const Callback& action) {
  // The guard sits inside the action given to the base, so a refused click still makes its sound.
  BaseScreen::HandleClick([&] {
    const double time = scene().time().realNow;
    // A click accepted at 10.0 seconds blocks those before 10.4. One at 10.3 is dropped without
    // extending the wait.
    if (!InPlay() || time < nextClickTime_) return;
    nextClickTime_ = time + kDoubleClickTime;
    action();
  });
}

void GameplayPanelController::OnPauseButtonClick() {
  AfterInterstitial("setting", Pacing::Paced,
                    IfStillInPlay([] { CanvasManager::Ins->OpenUI(UIConfig::Pause); }));
}

void GameplayPanelController::OnReplayButtonClick() {
  const Callback replay = IfStillInPlay([] { GameManager::Ins->OnReplay(); });
  // Without ads the replay still goes through the same check.
  GameManager::Ins->CanShowAds() ? AfterInterstitial("reset", Pacing::Paced, replay) : replay();
}

void GameplayPanelController::OnHintButtonClick() {
  DynamicDataManager& data = *DynamicDataManager::Ins;
  if (data.NumHint() <= 0) {
    // The ad only adds to the count; the player has to press again to use a hint. The grant is not
    // tied to the level still being in play, so a reward earned after it ended is kept.
    return AfterAcceptedOffer({"Get 3 More Hint", "Hint", "add_hint"}, [] { GrantItems(ItemType::Hint); });
  }
  data.SetNumHint(data.NumHint() - 1);
  const GameManager& game = *GameManager::Ins;
  CanvasManager::Ins->OpenUI(UIConfig::Hint, {data.GetHintImage(game.CurLevelIndex(), game.CurGameType())});
}

void GameplayPanelController::OnSkipButtonClick() {
  DynamicDataManager& data = *DynamicDataManager::Ins;
  if (data.NumSkip() <= 0) {
    return AfterAcceptedOffer({"Get 3 More Skip", "Skip", "add_skip"}, [] { GrantItems(ItemType::Skip); });
  }
  data.SetNumSkip(data.NumSkip() - 1);
  GameManager::Ins->OnSkipLevel();
}

bool GameplayPanelController::InPlay() const {
  return canClickButton && GameManager::Ins->playing() && scene().time().scale > 0;
}

Callback GameplayPanelController::IfStillInPlay(Callback action) const {
  // InPlay is asked when the callback runs, not when it is made, because an ad may lie between the
  // two.
  return WhileAlive([this, action] {
    if (InPlay()) action();
  });
}

void GameplayPanelController::ResetWinText() {
  canClickButton = true;
  // The tween has to stop first, or one still running would move the text away from its start
  // position again.
  winTextTween_.Kill();
  winText->SetAnchoredPosition(winTextStartPos);
}

void GameplayPanelController::ShowButtons(bool basics, bool helps) {
  pauseButton->object().SetShown(basics);
  replayButton->object().SetShown(basics);
  hintButton->object().SetShown(helps);
  skipButton->object().SetShown(helps);
}

}  // namespace fb
