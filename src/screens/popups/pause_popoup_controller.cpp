/*
 * Holds the level still, shows the sound and vibration settings, and leads home after an
 * interstitial. The managers keep the settings; the popup redraws its icons from them at each
 * opening and after each switch.
 */
#include "screens/popups/pause_popoup_controller.h"

#include "runtime/game_manager.h"
#include "screens/detours.h"
#include "services/sound_manager.h"
#include "services/vibrate_manager.h"

namespace fb {

void PausePopoupController::Init(const UIParams& initParams) {
  BasePopup::Init(initParams);
  HoldTime(true);
  // Without the manager, the icons keep the sprites they already have.
  if (SoundManager::Ins) ShowSound(SoundManager::Ins->IsSFXOn());
  if (VibrateManager::Ins) ShowVibrate(VibrateManager::Ins->IsVibrateOn());
}

void PausePopoupController::Start() {
  Wire(homeButton, &Self::OnHomeButtonClick);
  Wire(soundButton, &Self::OnSoundButtonClick);
  Wire(vibrateButton, &Self::OnVibrateButtonClick);
  Wire(closeButton, &Self::OnCloseButtonClick);
}

void PausePopoupController::OnHomeButtonClick() {
  AfterInterstitial("home", Pacing::Paced, DismissLater([] { GameManager::Ins->QuitGame(); }));
}

void PausePopoupController::OnSoundButtonClick() {
  if (!SoundManager::Ins) return;
  // The icon follows the state returned for the effects; the music is switched along with them and
  // has no icon of its own.
  ShowSound(SoundManager::Ins->TurnOnOffSFX());
  SoundManager::Ins->TurnOnOffMusic();
}

void PausePopoupController::OnVibrateButtonClick() {
  if (VibrateManager::Ins) ShowVibrate(VibrateManager::Ins->TurnOnOffVibrate());
}

void PausePopoupController::ShowSound(bool on) {
  // The bool serves as the index: false picks sprite 0, true picks sprite 1.
  soundButtonIcon->sprite = buttonSprite[on];
  soundIcon->sprite = soundSprite[on];
}

void PausePopoupController::ShowVibrate(bool on) {
  vibrateButtonIcon->sprite = buttonSprite[on];
  vibrateIcon->sprite = vibrateSpirte[on];
}

}  // namespace fb
