/*
 * Takes a level from loading through play to a win or loss, and on to the next level or the
 * selection screen. Load replaces the level and opens play; CheckWin and OnLose close it, and both
 * act only while playing() holds. StopPlay is the common way out of play: it sets the state, drops
 * pending calls and turns off input and vibration, so a delayed call must be armed after it. A
 * routine begun in Start waits for the remote values that tune ads and extra-level offers.
 */
#include "runtime/game_manager.h"

#include <ranges>

#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "platform/platform.h"
#include "runtime/dynamic_data_manager.h"
#include "runtime/input_controller.h"
#include "runtime/level_controller.h"
#include "services/ads/ad_manager.h"
#include "services/log_event_manager.h"
#include "services/remote_config_manager.h"
#include "services/sound_manager.h"
#include "services/text.h"
#include "services/vibrate_manager.h"
#include "ui/canvas_manager.h"

namespace fb {
namespace {

/// The level-end popups go under any other that is open.
constexpr int kUnderOthers = 0;

DynamicDataManager& Data() { return *DynamicDataManager::Ins; }

/// False, with a warning, if the text is no such number; `value` then stays as it is.
template <class Number>
bool ReadRemote(std::string_view text, Number& value) {
  const std::optional<Number> number = ParseNumber<Number>(text);
  if (!number) log::Warn("A remote value is not a number. It and those after it are ignored.");
  value = number.value_or(value);
  return number.has_value();
}

template <class Number>
bool ReadRemote(RemoteEntry entry, Number& value) {
  return ReadRemote(RemoteConfigManager::Ins->DataAt(entry), value);
}

}  // namespace

LevelController* GameManager::level() const { return curLevel; }

void GameManager::Load(int index, GameType type) {
  StopPlay(GameState::None);  // what is held lets go before the level goes, and asks for nothing
  ++Data().NumLevelPlay;
  // Set before anything can fail, because QuitGame chooses the selection screen by it.
  curGameType = type;
  DestroyLevel();
  InputController::Ins->SetIsPlaying(true);
  isRunTime = won_ = askedWhileLost_ = false;
  gameState = GameState::Playing;
  curLevelIndex = index;

  curLevel = Instantiate(index, type);
  if (!curLevel) {
    // Not at once: the caller is still about to open the gameplay panel and close its own screen.
    StopPlay(GameState::None);
    return CallLater("QuitGame", 0, [this] { QuitGame(); });
  }
  waitShowWin = curLevel->winWaitTime;
  OnStart.Raise(type);
  // Counted before the report, so that play_count includes this play.
  Data().AddLevelPlayNum(index, type);
  ReportStage();
  // Indexes start at 0, so an adBreakShowLevel of 5 gives breaks from the sixth level on.
  if (type != GameType::Extra && index >= adBreakShowLevel) ArmAdBreak();
}

void GameManager::StartLevel() {
  // The exchange sets the flag and returns its old value, so repeated calls start the level only
  // once per Load.
  if (!std::exchange(isRunTime, true) && curLevel) curLevel->StartPlay();
}

void GameManager::CheckWin(Callback afterWin) {
  // An item may be solved while the level stands lost, by a move that was under way; it is asked again if
  // the level goes on.
  if (gameState == GameState::End && !won_) askedWhileLost_ = true;
  if (!playing() || !curLevel || !curLevel->CheckWin(std::move(afterWin))) return;
  won_ = true;  // before the stop, whose letting go is no ask while lost
  StopPlay(GameState::End);
  // Counted before the report below, which sends the number of wins with this one included.
  Data().AddLevelWinNum(curLevelIndex, curGameType);
  ReportStage("win");
  if (curGameType == GameType::Extra) Data().SetCurExtraLevel(curLevelIndex + 1);
  UnlockNextLevel();

  for (ParticleSystem* effect : winEffect) effect->Play();
  PlaySound(SoundManager::kWin);
  OnWin.Raise();
  // Armed after StopPlay, which would have cancelled it. A Load or QuitGame during the wait still
  // does, so the popup cannot open over the next level.
  CallLater("ShowPopupWin", waitShowWin, [this] { ShowPopupWin(); });
}

void GameManager::OnLose() {
  if (!playing()) return;
  StopPlay(GameState::End);
  ReportStage("lose");
  PlaySound(SoundManager::kLose);
  log::Debug("OnLose{}", EnumName(curGameType));
  CanvasManager::Ins->OpenUI(curGameType == GameType::Extra ? UIConfig::ExtraLose : UIConfig::Lose, {},
                             kUnderOthers);
}

void GameManager::OnReplay() { Load(curLevelIndex, curGameType); }

void GameManager::OnContinue() {
  if (playing() || !curLevel) return;
  gameState = GameState::Playing;
  InputController::Ins->SetIsPlaying(true);
  curLevel->Continue();
  // The state must be Playing by now, or CheckWin would turn the repeated ask away. The exchange
  // clears the flag, so one ask is repeated once.
  if (std::exchange(askedWhileLost_, false)) CheckWin();
}

void GameManager::OnNextLevel() {
  curGameType == GameType::Extra ? QuitGame() : LoadOrQuit(curLevelIndex + 1, curGameType);
}

void GameManager::OnSkipLevel() {
  // Must come before LoadOrQuit, which overwrites the curLevelIndex that this reads.
  UnlockNextLevel();
  LoadOrQuit(curLevelIndex + 1, curGameType == GameType::Normal ? GameType::Normal : GameType::Extra);
}

void GameManager::QuitGame() {
  StopPlay(GameState::None);
  DestroyLevel();
  CanvasManager::Ins->OpenUI(curGameType == GameType::Extra ? UIConfig::SelectLevelExtra
                                                            : UIConfig::SelectLevel);
  CanvasManager::Ins->CloseUI(UIConfig::Gameplay);
  // Swaps 0 and 1, so each quit changes to the other track; curBGM must hold one of the two.
  curBGM = 1 - curBGM;
  if (SoundManager::Ins) SoundManager::Ins->ChangeBGM(curBGM);
}

bool GameManager::ShowExtraLevel() const {
  // The offer needs a normal level listed in extraLevelShow and an extra level still to play: with
  // 10 in total, a CurExtraLevel of 10 ends the offers.
  return curGameType == GameType::Normal && std::ranges::count(extraLevelShow, curLevelIndex) > 0 &&
         Data().CurExtraLevel() < Data().TotalExtraLevelNum();
}

void GameManager::Start() {
  CanvasManager::Ins->Init(UIConfig::Loading, {}, "UI/");
  DeleteRenderText = std::make_shared<RenderTexture>();
  eraseCam->SetTargetTexture(*DeleteRenderText);
  StartRoutine(WaitRemoteConfig());
}

Routine GameManager::WaitRemoteConfig() {
  co_await Until(RemoteConfigManager::HasReported);
  // Reading stops at the first bad value, and those before it stay applied. If adBreakWaitTime is
  // bad, adBreakShowLevel is already replaced, while startShowAdsLevel and all that follows keep
  // what they had.
  if (!ReadRemote(RemoteEntry::AdBreakShowLevel, adBreakShowLevel) ||
      !ReadRemote(RemoteEntry::AdBreakWaitTime, adBreakWaitTime) ||
      !ReadRemote(RemoteEntry::StartShowAdsLevel, startShowAdsLevel)) {
    co_return;
  }

  co_await Seconds(1);
  if (AdManager* ads = AdManager::Ins) {
    // Read into locals because the two are applied together; a bad interval leaves the start wait
    // unchanged as well.
    float startWait = 0, interval = 0;
    if (!ReadRemote(RemoteEntry::InterStartWait, startWait)) co_return;
    if (!ReadRemote(RemoteEntry::InterInterval, interval)) co_return;
    ads->UpdateInterTime(startWait, interval);
    if (!ReadRemote(RemoteEntry::BannerRefreshTime, ads->bannerRefreshTime)) co_return;
  }
  const std::string offers = RemoteConfigManager::Ins->DataAt(RemoteEntry::ExtraLevelShow);
  // "3|7|12" adds three indexes. A bad piece ends the reading but keeps those before it, so
  // "3|x|12" adds only 3.
  for (const auto piece : std::views::split(offers, '|')) {
    int index = 0;
    if (!ReadRemote(std::string_view(piece.begin(), piece.end()), index)) co_return;
    extraLevelShow.push_back(index);
  }
}

void GameManager::ReportStage(const char* result) const {
  if (!LogEventManager::Ins) return;
  EventParameters parameters;
  // Sends each number twice, as a number and as text: stage 7 becomes stage = 7 and stage_string =
  // "7".
  const auto addNumber = [&](const std::string& name, int number) {
    parameters.push_back({name, number});
    parameters.push_back({name + "_string", std::to_string(number)});
  };
  addNumber("stage", curLevelIndex);
  addNumber("play_count", Data().GetLevelPlayNum(curLevelIndex, curGameType));
  // A null result means that the stage is starting; otherwise the event is stage_end and carries
  // the wins and the result too.
  if (result) {
    addNumber("win_count", Data().GetLevelWinNum(curLevelIndex, curGameType));
    parameters.push_back({"result", result});
  }
  parameters.push_back({"mode", std::string(EnumName(curGameType))});
  LogEventManager::Ins->LogAnalyticsEvent(result ? "stage_end" : "stage_start", std::move(parameters));
}

LevelController* GameManager::Instantiate(int index, GameType type) {
  if (index < 0 || index >= Data().TotalNum(type)) {
    log::Error("The catalogue has no {} level at index {}", EnumName(type), index);
    return nullptr;
  }
  const std::string path = LevelFolder(type) + Data().GetLevelString(index, type);
  Object* root = scene().Load(path, *levelParent);
  if (!root) return nullptr;
  SetStretchAll(*root);
  if (LevelController* controller = root->Get<LevelController>()) return controller;
  log::Error("{}: the root has no LevelController", path);
  // DestroyLevel reaches a level only through its controller, so a root without one would stay in
  // the scene if it were not removed here.
  root->Destroy();
  return nullptr;
}

void GameManager::DestroyLevel() {
  if (curLevel) curLevel->object().Destroy();
}

void GameManager::StopPlay(fb::GameState state) {
  gameState = state;
  // Drops the delayed win popup, the next ad break and a pending quit, none of which may fire into
  // another level.
  CancelCalls();
  InputController::Ins->SetIsPlaying(false);
  if (VibrateManager::Ins) VibrateManager::Ins->StopAllVibrate();
}

void GameManager::UnlockNextLevel() {
  // Only finishing the top level moves it on: with CurTopLevel at 5, index 5 raises it to 6, while
  // a replay of index 3 changes nothing.
  if (curGameType != GameType::Normal || Data().CurTopLevel() > curLevelIndex) return;
  Data().SetCurTopLevel(curLevelIndex + 1);
  platform().analytics->SetUserProperty("stage_max", std::to_string(Data().CurTopLevel()));
}

void GameManager::LoadOrQuit(int index, GameType type) {
  curLevelIndex = index;
  // With 20 levels, index 19 loads and 20 quits to the selection screen.
  index < Data().TotalNum(type) ? Load(index, type) : QuitGame();
}

void GameManager::ArmAdBreak() {
  CallLater("ShowAdBreak", adBreakWaitTime, [this] { ShowAdBreak(); });
}

void GameManager::ShowAdBreak() {
  if (!playing()) return;  // the level ended under the last break, whose closing armed this one
  // The next break is armed by the callback and not here, so breaks do not pile up while this one
  // is open.
  CanvasManager::Ins->OpenUI(UIConfig::AdBreak, {Callback(WhileAlive([this] { ArmAdBreak(); }))});
}

void GameManager::ShowPopupWin() { CanvasManager::Ins->OpenUI(UIConfig::Win, {}, kUnderOthers); }

}  // namespace fb
