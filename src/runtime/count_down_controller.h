#pragma once

#include "engine/render/text.h"

namespace fb {

/// A level's clock, which loses the level when it runs out.
class CountDownController : public Component {
 public:
  Required<Text> timeText;
  int time = 30;     ///< seconds
  int addTime = 30;  ///< seconds, after a continue
  /// Runs from the level's start instead of from the first touch.
  bool autoStart = false;
  /// How far it slides at the win, out from under the banner, so that the time left can still be read.
  Vec2 winMove{0};

  /// Leaves a countdown that is already running alone.
  void StartTime();
  void Continue() { CountFrom(addTime); }

  void Validate(Checker& check) const override { check.Positive(time, addTime); }
  void Start() override;
  void OnDisable() override { countDownTween.Kill(); }

  COMPONENT(CountDownController, Component, timeText, time, addTime, autoStart, winMove)

 private:
  void CountFrom(int seconds);
  void ShowTime(int seconds);

  HeldTween countDownTween;
};

}  // namespace fb
