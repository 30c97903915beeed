/*
 * Plays sounds and vibrations as effects, each on top of the base sound. Vibration goes through
 * VibrateManager and is skipped where there is none. The looping kind remembers that it was
 * started, so that its destruction can end the loop.
 */
#pragma once

#include "runtime/effects/base_gameplay_effect_controller.h"
#include "services/sound_manager.h"
#include "services/vibrate_manager.h"

// Effects that are heard or felt. Times are seconds.

namespace fb {

class PlaySoundEffectController : public BaseGameplayEffectController {
 public:
  SoundId sfxId;

  void Play(Callback) override {
    BaseGameplayEffectController::Play();
    PlaySound(sfxId);
  }
  void Validate(Checker& check) const override { check.Set(sfxId); }

  COMPONENT(PlaySoundEffectController, BaseGameplayEffectController, sfxId)
};

class LongVibrateEffectController : public BaseGameplayEffectController {
 public:
  float vibrateStepTime = 0, vibrateTotalTime = 0;

  void Play(Callback) override {
    BaseGameplayEffectController::Play();
    // The total time is handed over at the start; the inherited Stop does not reach the vibration.
    if (VibrateManager::Ins) VibrateManager::Ins->VibrateLong(vibrateStepTime, vibrateTotalTime);
  }

  COMPONENT(LongVibrateEffectController, BaseGameplayEffectController, vibrateStepTime, vibrateTotalTime)
};

class LoopVibrateEffectController : public BaseGameplayEffectController {
 public:
  float vibrateLoopTime = 0;

  void Play(Callback) override {
    BaseGameplayEffectController::Play();
    if (VibrateManager::Ins) VibrateManager::Ins->VibrateLoop(vibrateLoopTime);
    // Set even without a manager, which costs nothing, since Stop tests for one again.
    looping_ = true;
  }
  void Stop() override {
    if (VibrateManager::Ins) VibrateManager::Ins->StopVibrateLoop();
    looping_ = false;
  }
  /// A replay or a skip in mid-loop would otherwise leave the next level buzzing.
  void OnDestroy() override {
    // Without the flag, destroying an effect that never played would also stop a loop started by
    // another.
    if (looping_) Stop();
  }

  COMPONENT(LoopVibrateEffectController, BaseGameplayEffectController, vibrateLoopTime)

 private:
  bool looping_ = false;
};

}  // namespace fb
