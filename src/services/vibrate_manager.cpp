/*
 * Sends every pulse through VibrateSingle, which looks at the switch each time, so a loop under
 * way falls silent when the switch goes off and is felt again if it comes back on.
 */
#include "services/vibrate_manager.h"

#include "platform/haptics.h"
#include "services/manager.h"

namespace fb {
namespace {

constexpr const char* kVibrateKey = "IsVibrateOn";

}  // namespace

void VibrateManager::VibrateSingle() {
  if (isVibrateOn) platform().haptics->Pulse();
}

void VibrateManager::VibrateLoop(float time) {
  if (!isVibrateOn) return;
  VibrateSingle();
  CallRepeating("VibrateSingle", time, time, [this] { VibrateSingle(); });
}

void VibrateManager::VibrateLong(float stepTime, float totalTime) {
  if (isVibrateOn) StartRoutine(PulseFor(stepTime, totalTime));
}

Routine VibrateManager::PulseFor(float stepTime, float totalTime) {
  // A step of zero still counts as Time::kStep, or the loop would never end. With 0.5 and 1 the
  // pulses come at 0 and 0.5.
  for (float passed = 0; passed < totalTime; passed += std::max<float>(stepTime, Time::kStep)) {
    VibrateSingle();
    co_await Seconds(stepTime);
  }
}

void VibrateManager::StopAllVibrate() {
  // Loops are repeating calls and long vibrations are routines, so each kind needs its own stop.
  CancelCalls();
  StopAllRoutines();
}

bool VibrateManager::TurnOnOffVibrate() {
  TurnOnOffVibrate(!isVibrateOn);
  return isVibrateOn;
}

void VibrateManager::TurnOnOffVibrate(bool IsOn) { SaveSwitch(kVibrateKey, isVibrateOn = IsOn); }

void VibrateManager::Awake() { KeepFirst(Ins, *this); }

void VibrateManager::Start() { isVibrateOn = LoadSwitch(kVibrateKey); }

}  // namespace fb
