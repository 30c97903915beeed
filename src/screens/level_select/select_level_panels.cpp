/*
 * Runs two level-select screens from one base: the subclasses supply the line, the progress, the
 * offer and the unlocking, and the base turns these into a paged scroll. A click at or below
 * Progress() loads the level and swaps this screen for gameplay; a click above it leads through
 * the offer to UnlockMore and a rebuilt scroll. Progress is read from the data manager at each
 * use, so a rebuild sees an unlock at once.
 */
#include "screens/level_select/select_level_panels.h"

#include "runtime/dynamic_data_manager.h"
#include "runtime/game_manager.h"
#include "services/ads/ad_manager.h"
#include "ui/canvas_manager.h"

namespace fb {
namespace {

constexpr float kLongScrollHeight = 1100;
constexpr int kLevelBanner = 1;
/// The variant of the offer's yes button.
constexpr int kUnlockButton = 1;

DynamicDataManager& Data() { return *DynamicDataManager::Ins; }

// Rounds up, so a part-filled page counts: 25 levels at 10 a page give (25 + 9) / 10 = 3. No
// levels still give one page; perPage must not be zero.
int PagesFor(int levels, int perPage) { return std::max(1, (levels + perPage - 1) / perPage); }

int StartPage(int progress, int levels, int perPage) {
  // Progress is a zero-based index: at 10 a page, 12 lies on page 1, the second.
  if (progress < levels) return progress / perPage;
  const int lastPage = PagesFor(levels, perPage) - 1;
  return (progress % perPage == perPage - 1) ? lastPage - 1 : lastPage;
}

}  // namespace

void BaseSelectLevelPanel::Init(const UIParams&) {
  UpdateScroll(true);
  // EnterLevel shows this banner again; SwitchTo alone does not.
  if (AdManager::Ins) AdManager::Ins->HideBanner(false, kLevelBanner);
}

void BaseSelectLevelPanel::Start() {
  if (!IsLongScreen()) return UpdateScroll(false);
  scroll->object().SetSize({scroll->object().size().x, kLongScrollHeight});
}

void BaseSelectLevelPanel::UpdateScroll(bool setStartPage) {
  // The first entry stands for the size of every page, so the list must not be empty.
  const int levels = Data().TotalNum(line()), perPage = scroll->GetPageButtonNum().front();
  const auto onClick = [this](int index) { HandleClick([=, this] { OnLevelButtonClick(index); }); };
  // A changed button count changes the page maths, so the scroll is set up again, without turning
  // the page.
  const auto onButtonNumChange = [this] { OnNativeLoaded(); };
  scroll->Setup(StartPage(Progress(), levels, perPage), PagesFor(levels, perPage), onClick, onButtonNumChange,
                setStartPage, line());
}

void BaseSelectLevelPanel::OnLevelButtonClick(int index) {
  // Progress() is itself unlocked, hence <=. The notice may end later, and the callback uses this
  // panel, so it is wrapped in WhileAlive.
  if (index <= Progress()) return AfterOfflineNotice(WhileAlive([=, this] { Play(index); }));
  const auto unlock = [this] {
    UnlockMore();
    // Must follow the raise, as the start page is worked out from the new progress.
    UpdateScroll(true);
  };
  AfterAcceptedOffer(UnlockOffer(), WhileAlive(unlock));
}

void BaseSelectLevelPanel::Play(int index) {
  GameManager::Ins->Load(index, line());
  EnterLevel();
}

void BaseSelectLevelPanel::EnterLevel() {
  if (AdManager::Ins) AdManager::Ins->ShowBanner(false, kLevelBanner);
  SwitchTo(UIConfig::Gameplay);
}

void BaseSelectLevelPanel::SwitchTo(const char* screen) {
  CanvasManager::Ins->OpenUI(screen);
  Close();
}

void SelectLevelPanelController::Start() {
  Wire(extraButton, &Self::OnExtraButtonClick);
  Wire(playButton, &Self::OnPlayButtonClick);
  Wire(challengeButton, &Self::OnChallengeButtonClick);
  challengeButton->object().SetShown(Data().TotalChallengeLevelNum() > 0);
  BaseSelectLevelPanel::Start();
}

int SelectLevelPanelController::Progress() const { return Data().CurTopLevel(); }

RewardOffer SelectLevelPanelController::UnlockOffer() const {
  return {"Unlock 3 New Levels", "+3 Level", "unlock_level", /*interstitialOnNo=*/true, kUnlockButton};
}

// Nothing is clamped here: with 10 levels, a progress of 8 is passed on as 11.
void SelectLevelPanelController::UnlockMore() { Data().SetCurTopLevel(Progress() + 3); }

void SelectLevelPanelController::OnPlayButtonClick() {
  // Falls back to the last level when progress lies past the end: with 10 levels, min(11, 9) = 9.
  Play(std::min(Progress(), Data().TotalLevelNum() - 1));
}

void SelectLevelPanelController::OnChallengeButtonClick() {
  GameManager::Ins->StartPlayChallenge();
  EnterLevel();
}

void SelectLevelPanelController::OnExtraButtonClick() { SwitchTo(UIConfig::SelectLevelExtra); }

void SelectLevelExtraPanel::Start() {
  Wire(backButton, &Self::OnBackButtonClick);
  BaseSelectLevelPanel::Start();
}

int SelectLevelExtraPanel::Progress() const { return Data().CurExtraLevel(); }

RewardOffer SelectLevelExtraPanel::UnlockOffer() const {
  return {"Unlock 1 New Level", "+1 Level", "unlock_level_extra", /*interstitialOnNo=*/true, kUnlockButton};
}

void SelectLevelExtraPanel::UnlockMore() { Data().SetCurExtraLevel(Progress() + 1); }

void SelectLevelExtraPanel::OnBackButtonClick() { SwitchTo(UIConfig::SelectLevel); }

}  // namespace fb
