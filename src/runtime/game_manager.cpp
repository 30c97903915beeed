#include "runtime/game_manager.h"

#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "runtime/dynamic_data_manager.h"
#include "runtime/input_controller.h"
#include "runtime/level_controller.h"
#include "services/sound_manager.h"
#include "services/vibrate_manager.h"
#include "ui/canvas_manager.h"

namespace fb {
namespace {

/// The level-end popups go under any other that is open.
constexpr int kUnderOthers = 0;

DynamicDataManager& Data() { return *DynamicDataManager::Ins; }

}  // namespace

LevelController* GameManager::level() const { return curLevel; }

void GameManager::Load(int index, GameType type) {
  ++Data().NumLevelPlay;
  curGameType = type;
  InputController::Ins->SetIsPlaying(true);
  DestroyLevel();
  isRunTime = won_ = false;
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
  Data().AddLevelPlayNum(index, type);
  if (type != GameType::Extra && index >= adBreakShowLevel) ArmAdBreak();
}

void GameManager::StartLevel() {
  if (!std::exchange(isRunTime, true) && curLevel) curLevel->StartPlay();
}

void GameManager::CheckWin(Callback afterWin) {
  if (!playing() || !curLevel || !curLevel->CheckWin(std::move(afterWin))) return;
  StopPlay(GameState::End);
  won_ = true;
  Data().AddLevelWinNum(curLevelIndex, curGameType);
  if (curGameType == GameType::Extra) Data().SetCurExtraLevel(curLevelIndex + 1);
  UnlockNextLevel();

  for (ParticleSystem* effect : winEffect) effect->Play();
  PlaySound(SoundManager::kWin);
  OnWin.Raise();
  CallLater("ShowPopupWin", waitShowWin, [this] { ShowPopupWin(); });
}

void GameManager::OnLose() {
  if (!playing()) return;
  StopPlay(GameState::End);
  PlaySound(SoundManager::kLose);
  log::Debug("OnLose{}", EnumName(curGameType));
  CanvasManager::Ins->OpenUI(curGameType == GameType::Extra ? UIConfig::ExtraLose : UIConfig::Lose, {}, kUnderOthers);
}

void GameManager::OnReplay() {
  CancelCalls();
  Load(curLevelIndex, curGameType);
}

void GameManager::OnContinue() {
  if (playing() || !curLevel) return;
  gameState = GameState::Playing;
  InputController::Ins->SetIsPlaying(true);
  curLevel->Continue();
}

void GameManager::OnNextLevel() {
  curGameType == GameType::Extra ? QuitGame() : LoadOrQuit(curLevelIndex + 1, curGameType);
}

void GameManager::OnSkipLevel() {
  CancelCalls();
  UnlockNextLevel();
  LoadOrQuit(curLevelIndex + 1, curGameType == GameType::Normal ? GameType::Normal : GameType::Extra);
}

void GameManager::QuitGame() {
  StopPlay(GameState::None);
  DestroyLevel();
  CanvasManager::Ins->OpenUI(curGameType == GameType::Extra ? UIConfig::SelectLevelExtra : UIConfig::SelectLevel);
  CanvasManager::Ins->CloseUI(UIConfig::Gameplay);
  curBGM = 1 - curBGM;
  if (SoundManager::Ins) SoundManager::Ins->ChangeBGM(curBGM);
}

bool GameManager::ShowExtraLevel() const {
  return curGameType == GameType::Normal && std::ranges::count(extraLevelShow, curLevelIndex) > 0 &&
         Data().CurExtraLevel() < Data().TotalExtraLevelNum();
}

void GameManager::Start() {
  CanvasManager::Ins->Init(UIConfig::Loading, {}, "UI/");
  DeleteRenderText = std::make_shared<RenderTexture>();
  eraseCam->SetTargetTexture(*DeleteRenderText);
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
  root->Destroy();
  return nullptr;
}

void GameManager::DestroyLevel() {
  if (curLevel) curLevel->object().Destroy();
}

void GameManager::StopPlay(fb::GameState state) {
  gameState = state;
  CancelCalls();
  InputController::Ins->SetIsPlaying(false);
  if (VibrateManager::Ins) VibrateManager::Ins->StopAllVibrate();
}

void GameManager::UnlockNextLevel() {
  if (curGameType != GameType::Normal || Data().CurTopLevel() > curLevelIndex) return;
  Data().SetCurTopLevel(curLevelIndex + 1);
}

void GameManager::LoadOrQuit(int index, GameType type) {
  curLevelIndex = index;
  index < Data().TotalNum(type) ? Load(index, type) : QuitGame();
}

void GameManager::ArmAdBreak() {
  CallLater("ShowAdBreak", adBreakWaitTime, [this] { ShowAdBreak(); });
}

void GameManager::ShowAdBreak() {
  CanvasManager::Ins->OpenUI(UIConfig::AdBreak, {Callback(WhileAlive([this] { ArmAdBreak(); }))});
}

void GameManager::ShowPopupWin() { CanvasManager::Ins->OpenUI(UIConfig::Win, {}, kUnderOthers); }

}  // namespace fb
