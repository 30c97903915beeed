/*
 * Turns, moves, shakes and scales targets, either by one frame's worth per play or through a
 * tween. Tweens kept in effectTween can be killed by the base Stop, and the others run to their
 * end. ScaleTo is the shared step behind both scaling kinds.
 */
#include "runtime/effects/motion_effects.h"

namespace fb {

void AutoRotateEffectController::Play(Callback) {
  BaseGameplayEffectController::Play();
  isPlaying = true;
}

void AutoRotateEffectController::Update() {
  if (isPlaying) target().Rotate(rotateSpeed * deltaTime());
}

void RotateEffectController::Play(Callback) {
  BaseGameplayEffectController::Play();
  // At 90 degrees a second and a frame of 0.02 seconds this turns 1.8 degrees, so a steady turn
  // needs a play every frame.
  target().Rotate(rotateSpeed * deltaTime());
}

void RotateToEffectController::Play(Callback onComplete) {
  BaseGameplayEffectController::Play();
  target().SetAngle(startRotate);
  effectTween = tween().Rotate(target(), endRotate, moveTime).Linear().OnComplete(std::move(onComplete));
}

void MoveAnchorEffectController::Play(Callback) {
  BaseGameplayEffectController::Play();
  target().SetAnchoredPosition(target().anchoredPosition() + moveSpeed * deltaTime());
}

void MoveFromToEffectController::Play(Callback onComplete) {
  BaseGameplayEffectController::Play();
  target().SetPosition(startPos->position());
  // Not kept in effectTween, which is why Stop cannot reach it.
  tween().Move(target(), endPos->position(), moveTime).Linear().OnComplete(std::move(onComplete));
}

void ShakeEffectController::Play(Callback) {
  BaseGameplayEffectController::Play();
  if (effectTween.alive()) return;
  effectTween = tween().Shake(target(), shakeTime, strength, vibrato, randomness);
}

void OpenCloseEffectController::Play(Callback onComplete) {
  BaseGameplayEffectController::Play();
  // Appended steps run in turn, so the whole takes twice moveTime, 0.14 seconds by default.
  tween()
      .Sequence()
      .Append(tween().Scale(*targets[0], endScale, moveTime).Linear())
      .Append(tween().Scale(*targets[1], startScale, moveTime).Linear())
      .OnComplete(std::move(onComplete));
}

void ScaleEffectController::Play(Callback onComplete) {
  BaseGameplayEffectController::Play();
  SetScales(startScale);
  ScaleTo(endScale, std::move(onComplete));
}

void ScaleEffectController::SetScales(float scale) {
  for (Object* each : targets) each->SetScale(scale);
}

void ScaleEffectController::ScaleTo(float scale, Callback onComplete) {
  // Keeps two tweens from driving the same scale. The killed one does not complete, so its
  // callback is lost.
  effectTween.Kill();
  Sequence together = tween().Sequence();
  // Inserted at 0, the scales run side by side, and onComplete comes once for all targets.
  for (Object* each : targets) together.Insert(0, tween().Scale(*each, scale, scaleTime));
  effectTween = together.OnComplete(std::move(onComplete));
}

void ScaleStepEffectController::Play(Callback onComplete) {
  BaseGameplayEffectController::Play();
  if (curNum >= numNeed) return;
  // The cast avoids integer division. With numNeed 4 and scales 0 to 1, the plays go to 0.25, 0.5,
  // 0.75 and 1.
  ScaleTo(mix(startScale, endScale, static_cast<float>(++curNum) / numNeed), std::move(onComplete));
}

}  // namespace fb
