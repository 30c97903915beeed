#pragma once

#include "runtime/effects/base_gameplay_effect_controller.h"

// Effects that switch objects or play other effects. Their targets never default to the own object.

namespace fb {

/// Shows its targets and hides `turnOffTargets`; Stop does the reverse.
class TurnOnOffEffectController : public BaseGameplayEffectController {
 public:
  std::vector<Ref<Object>> turnOffTargets;
  float autoTurnOffTime = 0;  ///< seconds from the switch to Stop; 0 for never
  float delayTime = 0;        ///< seconds before the switch

  void Play(Callback onComplete) override;
  void Stop() override;
  bool Completes() const override { return true; }
  void OnLoaded() override {}

  COMPONENT(TurnOnOffEffectController, BaseGameplayEffectController, turnOffTargets, autoTurnOffTime,
            delayTime)

 private:
  void Switch();

  Callback onComplete;
};

/// Plays the first effect on each target, one after another or all at once, and completes with the last.
class PlayListEffectController : public BaseGameplayEffectController {
 public:
  bool playAll = false;

  void Play(Callback onComplete) override;
  void Stop() override { StopEffects(effects); }
  bool Completes() const override;
  int CompletingPlays() const override;
  void PlayNextEffect(int id);
  void OnLoaded() override {}
  void Validate(Checker& check) const override;

  COMPONENT(PlayListEffectController, BaseGameplayEffectController, playAll)

 private:
  std::vector<Ref<BaseGameplayEffectController>> effects;
  Callback onComplete;
};

/// Plays the target's effect if `checkPos` is over something on `checkLayer`.
class CheckPosPlayEffectController : public BaseGameplayEffectController {
 public:
  /// Ignores further plays until it is stopped.
  bool playOne = false;
  LayerMask checkLayer;
  Required<Object> checkPos;

  void Play(Callback onComplete) override;
  void Stop() override;
  void OnLoaded() override {}
  void Validate(Checker& check) const override;

  COMPONENT(CheckPosPlayEffectController, BaseGameplayEffectController, playOne, checkLayer, checkPos)

 private:
  bool isPlaying = false;
};

}  // namespace fb
