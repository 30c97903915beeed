#pragma once

#include "runtime/effects/base_gameplay_effect_controller.h"

// Effects that move, turn or scale their targets. Times are seconds and angles degrees.

namespace fb {

/// Keeps turning until stopped.
class AutoRotateEffectController : public BaseGameplayEffectController {
 public:
  float rotateSpeed = 0;  ///< a second

  void Play(Callback onComplete) override;
  void Stop() override { isPlaying = false; }
  void Update() override;

  COMPONENT(AutoRotateEffectController, BaseGameplayEffectController, rotateSpeed)

 private:
  bool isPlaying = false;
};

/// Turns by one frame's worth each time it is played.
class RotateEffectController : public BaseGameplayEffectController {
 public:
  float rotateSpeed = 0;  ///< a second

  void Play(Callback onComplete) override;

  COMPONENT(RotateEffectController, BaseGameplayEffectController, rotateSpeed)
};

class RotateToEffectController : public BaseGameplayEffectController {
 public:
  float startRotate = 0, endRotate = 0;
  float moveTime = 0;

  void Play(Callback onComplete) override;
  bool Completes() const override { return true; }

  COMPONENT(RotateToEffectController, BaseGameplayEffectController, startRotate, endRotate, moveTime)
};

/// Moves by one frame's worth each time it is played.
class MoveAnchorEffectController : public BaseGameplayEffectController {
 public:
  Vec2 moveSpeed{0};  ///< canvas units a second

  void Play(Callback onComplete) override;

  COMPONENT(MoveAnchorEffectController, BaseGameplayEffectController, moveSpeed)
};

/// Stop does not halt it.
class MoveFromToEffectController : public BaseGameplayEffectController {
 public:
  Required<Object> startPos, endPos;
  float moveTime = 0;

  void Play(Callback onComplete) override;
  bool Completes() const override { return true; }
  void Start() override { target().SetPosition(startPos->position()); }

  COMPONENT(MoveFromToEffectController, BaseGameplayEffectController, startPos, endPos, moveTime)
};

/// Jitters the target where it is, dying away over `shakeTime`: long enough to be seen after the touch
/// that set it off. Played again while it shakes, as every frame of a hold, it goes on with the shake under
/// way; Stop lets it die away, so that it never ends off its place.
class ShakeEffectController : public BaseGameplayEffectController {
 public:
  float strength = 1;  ///< canvas units
  int vibrato = 10;
  float randomness = 30;
  float shakeTime = 0.5f;

  void Play(Callback onComplete) override;
  void Stop() override {}

  COMPONENT(ShakeEffectController, BaseGameplayEffectController, strength, vibrato, randomness, shakeTime)
};

/// Scales the first target away and then the second one in. Stop does not halt it.
class OpenCloseEffectController : public BaseGameplayEffectController {
 public:
  Pair startScale = 1, endScale = 0;
  float moveTime = 0.07f;

  void Play(Callback onComplete) override;
  bool Completes() const override { return true; }
  void Validate(Checker& check) const override { check.AtLeast(targets, 2); }

  COMPONENT(OpenCloseEffectController, BaseGameplayEffectController, startScale, endScale, moveTime)
};

/// Scales every target.
class ScaleEffectController : public BaseGameplayEffectController {
 public:
  float startScale = 0, endScale = 1;
  float scaleTime = 0.05f;

  void Play(Callback onComplete) override;
  bool Completes() const override { return true; }

  COMPONENT(ScaleEffectController, BaseGameplayEffectController, startScale, endScale, scaleTime)

 protected:
  void SetScales(float scale);
  void ScaleTo(float scale, Callback onComplete);
};

/// Goes one of `numNeed` steps further with each play.
class ScaleStepEffectController : public ScaleEffectController {
 public:
  int numNeed = 0;

  void Play(Callback onComplete) override;
  /// A play after the last step does nothing.
  int CompletingPlays() const override { return numNeed; }
  void Validate(Checker& check) const override { check.Positive(numNeed); }
  void Start() override { SetScales(startScale); }

  COMPONENT(ScaleStepEffectController, ScaleEffectController, numNeed)

 private:
  int curNum = 0;
};

}  // namespace fb
