#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Plays haptic pulses, on scaled time, and keeps the player's switch for them.
class VibrateManager : public Component {
 public:
  static inline Ref<VibrateManager> Ins;

  void VibrateSingle();
  /// Now, and then every `time` seconds.
  void VibrateLoop(float time);
  void StopVibrateLoop() { CancelCalls(); }
  /// Now, and then every `stepTime` seconds while less than `totalTime` has passed.
  void VibrateLong(float stepTime, float totalTime);
  void StopAllVibrate();

  bool IsVibrateOn() const { return isVibrateOn; }
  /// Gives the new state.
  bool TurnOnOffVibrate();
  void TurnOnOffVibrate(bool IsOn);

  void Awake() override;
  void Start() override;

  COMPONENT(VibrateManager, Component)

 private:
  Routine PulseFor(float stepTime, float totalTime);

  bool isVibrateOn = true;
};

/// One pulse, if there is a manager.
inline void Vibrate() {
  if (VibrateManager::Ins) VibrateManager::Ins->VibrateSingle();
}

}  // namespace fb
