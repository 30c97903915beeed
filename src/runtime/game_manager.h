#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/level_list.h"

namespace fb {

class Camera;
class LevelController;
class ParticleSystem;
struct RenderTexture;

enum class GameState { None, Playing, End };

/// Owns the one running level and decides what follows a load, a win, a loss, a skip or a quit.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Ins;

  Event<> OnWin;
  Event<GameType> OnStart;
  /// What the erase camera sees.
  std::shared_ptr<RenderTexture> DeleteRenderText;
  Required<Camera> eraseCam;
  Required<Object> levelParent;
  std::vector<Ref<ParticleSystem>> winEffect;

  int CurLevelIndex() const { return curLevelIndex; }
  GameType CurGameType() const { return curGameType; }
  fb::GameState GameState() const { return gameState; }
  bool playing() const { return gameState == fb::GameState::Playing; }
  bool won() const { return won_; }
  LevelController* level() const;

  /// A level that cannot be loaded logs why, and the game returns to the level select in the next frame.
  void Load(int index, GameType type);
  void LoadLevel(int index) { Load(index, GameType::Normal); }
  void LoadExtraLevel(int index) { Load(index, GameType::Extra); }
  void LoadChallengeLevel(int index) { Load(index, GameType::Challenge); }
  void StartPlayChallenge() { LoadChallengeLevel(0); }
  void OnExtraLevel(int levelId) { LoadExtraLevel(levelId); }

  /// The player has touched a real item; only the first call after a load counts.
  void StartLevel();
  /// These two act only while the level is being played. `afterWin` runs as the level shows its win.
  void CheckWin(Callback afterWin = {});
  void OnLose();

  void OnReplay();
  /// Goes on with a level that was lost.
  void OnContinue();
  void OnNextLevel();
  void OnSkipLevel();
  void QuitGame();

  bool CanShowAds() const { return curLevelIndex >= startShowAdsLevel || curGameType == GameType::Extra; }
  /// Whether the win of this level offers the next extra level.
  bool ShowExtraLevel() const;

  void Awake() override { Ins = this; }
  void Start() override;

  COMPONENT(GameManager, Component, eraseCam, levelParent, winEffect)

 private:
  Routine WaitRemoteConfig();
  /// Sends "stage_end" with the result, or "stage_start" without one.
  void ReportStage(const char* result = nullptr) const;
  LevelController* Instantiate(int index, GameType type);
  void DestroyLevel();
  /// Stops the timers, the touches and the vibration.
  void StopPlay(fb::GameState state);
  void UnlockNextLevel();
  void LoadOrQuit(int index, GameType type);
  void ArmAdBreak();
  void ShowAdBreak();
  void ShowPopupWin();

  float waitShowWin = 0;  ///< seconds
  Ref<LevelController> curLevel;
  int curLevelIndex = 0;
  GameType curGameType = GameType::Normal;
  fb::GameState gameState = fb::GameState::None;
  int curBGM = 0;
  bool isRunTime = false;
  bool won_ = false;
  bool askedWhileLost_ = false;

  // Remote configuration overrides these.
  int adBreakShowLevel = 1;
  float adBreakWaitTime = 20;  ///< seconds
  int startShowAdsLevel = 1;
  std::vector<int> extraLevelShow;
};

}  // namespace fb
