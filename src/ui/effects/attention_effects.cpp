/*
 * Builds the looping rounds of two tweened effects, which share Swings, and drives a skeleton
 * through alternating clips.
 */
#include "ui/effects/attention_effects.h"

namespace fb {

Sequence ShakeEffect::Swings(float from) {
  target->SetLocalAngle(0);
  Sequence round = tween().Sequence().AppendInterval(from);
  const auto turn = [&](float angle, float seconds) {
    round.Append(tween().LocalRotate(*target, angle, seconds).Linear());
  };
  turn(rotateAngle.x, rotateTime / 2);
  // With rotateTime 0.2 and numRotate 2 the target goes from 0 to x, y, x and 0 in 0.1, 0.2, 0.2
  // and 0.1 seconds; the first and last turns cover only part of the swing.
  for (int swing = 0; swing < numRotate; ++swing) turn(swing % 2 ? rotateAngle.x : rotateAngle.y, rotateTime);
  turn(0, rotateTime / 2);
  return round;
}

void NotiEffect::OnEnable() {
  target->SetScale(startScale);
  // Swings leaves its first scaleTime seconds empty, and the growth inserted at 0 fills them.
  Loop(Swings(scaleTime)
           .Insert(0, tween().Scale(*target, endScale, scaleTime).Linear())
           .Append(tween().Scale(*target, startScale, scaleTime).Linear()));
}

void ExtraLevelButtonEffect::Validate(Checker& check) const {
  check.Set(startAnim);
  check.AtLeast(runAnim, 4);
}

void ExtraLevelButtonEffect::OnEnable() {
  animId = 1;
  anim->SetAnimation(0, startAnim, false, WhileAlive([this] { PlayRunAnim(); }));
}

void ExtraLevelButtonEffect::PlayRunAnim() {
  // OnEnable sets animId to 1, so the first flip gives 0: clips 0 and 1 play first, then 2 and 3.
  animId = 1 - animId;
  const auto loop = [this] {
    anim->SetAnimation(0, runAnim[2 * animId + 1], true);
    CallLater("PlayRunAnim", random().Between(randomPlayTime), [this] { PlayRunAnim(); });
  };
  anim->SetAnimation(0, runAnim[2 * animId], false, WhileAlive(loop));
}

}  // namespace fb
