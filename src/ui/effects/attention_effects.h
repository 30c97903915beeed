#pragma once

#include <vector>

#include "engine/skeleton/skeleton_graphic.h"
#include "ui/base_ui_menu.h"

// Loops that draw the eye. Each starts afresh whenever it is enabled.

namespace fb {

/// Swings the target from side to side.
class ShakeEffect : public Component {
 public:
  float delayTime = 0;  ///< seconds before the first round
  Required<Object> target;
  Vec2 rotateAngle{0};   ///< the two ends of the swing
  float rotateTime = 0;  ///< seconds from one to the other
  int numRotate = 0;     ///< full swings in a round

  void Validate(Checker& check) const override { check.Positive(rotateTime); }
  void OnEnable() override { Loop(Swings(0)); }
  void OnDisable() override { effectTween.Kill(); }

  COMPONENT(ShakeEffect, Component, delayTime, target, rotateAngle, rotateTime, numRotate)

 protected:
  /// Sets the target upright, and gives a sequence in which one round begins at that moment.
  Sequence Swings(float from);
  void Loop(Sequence round) { effectTween = round.SetDelay(delayTime).SetLoops(Tween::kForever); }

 private:
  HeldTween effectTween;
};

/// Grows, swings and shrinks back.
class NotiEffect : public ShakeEffect {
 public:
  float startScale = 1, endScale = 1;
  float scaleTime = 0;  ///< seconds

  void OnEnable() override;

  COMPONENT(NotiEffect, ShakeEffect, startScale, endScale, scaleTime)
};

/// Plays an opening clip, and then two variants by turns.
class ExtraLevelButtonEffect : public BaseUIComp {
 public:
  ClipName startAnim;
  /// The first variant's intro and loop, then the second's.
  std::vector<ClipName> runAnim;
  Required<SkeletonGraphic> anim;
  Vec2 randomPlayTime{0};  ///< the range of seconds that a loop lasts

  void Validate(Checker& check) const override;
  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }

  COMPONENT(ExtraLevelButtonEffect, BaseUIComp, startAnim, runAnim, anim, randomPlayTime)

 private:
  void PlayRunAnim();

  int animId = 1;
};

}  // namespace fb
