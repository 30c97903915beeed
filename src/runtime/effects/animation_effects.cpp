/*
 * Starts and stops skeleton clips and particle systems on an effect's targets. A skeleton play
 * first goes through BeginPlay, which may refuse it, plays the shared sound and sets isPlaying;
 * Stop clears the flag, so that a playOnce effect can start again. Particle effects keep the same
 * kind of flag of their own, over systems gathered in Start.
 */
#include "runtime/effects/animation_effects.h"

namespace fb {

void SkeletonEffectController::Validate(Checker& check) const {
  check.NotEmpty(listAnim);
  check.Has<SkeletonGraphic>(target());
}

bool SkeletonEffectController::BeginPlay() {
  if (playOnce && isPlaying) return false;
  BaseGameplayEffectController::Play();
  isPlaying = true;
  return true;
}

void AutoChangeAnimEffectController::Play(Callback) {
  if (!BeginPlay()) return;
  curIndex = 0;
  ChangeAnim();
}

void AutoChangeAnimEffectController::Stop() {
  CancelCalls();
  isPlaying = false;
}

void AutoChangeAnimEffectController::ChangeAnim() {
  // The index moves on before the clip is set: with three clips a play shows 1, 2, 0, 1 and so on,
  // and a single clip is set anew each time. The list must not be empty, since its size is the
  // divisor.
  curIndex = (curIndex + 1) % listAnim.size();
  skeleton().SetAnimation(playTrack, listAnim[curIndex], true);
  CallLater("ChangeAnim", timeBetweenChange, [this] { ChangeAnim(); });
}

void PlayAnimEffectController::Play(Callback onComplete) {
  if (!BeginPlay()) return;
  if (listAnim.size() == 1)
    return skeleton().SetAnimation(playTrack, listAnim[0], !noLoop, std::move(onComplete));
  // The first clip runs once whatever noLoop says, and its end starts the second, which alone
  // carries onComplete.
  skeleton().SetAnimation(playTrack, listAnim[0], false, WhileAlive([this, onComplete] {
                            skeleton().SetAnimation(playTrack, listAnim[1], !noLoop, onComplete);
                          }));
}

void PlayAnimEffectController::Stop() {
  isPlaying = false;
  skeleton().ClearTrack(playTrack);
  for (const std::string& slot : turnOffSlotName) skeleton().SetAttachment(slot, "");
}

void PlayAnimEffectController::Validate(Checker& check) const {
  SkeletonEffectController::Validate(check);
  const SkeletonGraphic* graphic = target().Get<SkeletonGraphic>();
  for (const std::string& slot : turnOffSlotName) {
    check.That(graphic && graphic->HasSlot(slot), turnOffSlotName, "the rig has no slot \"" + slot + "\"");
  }
}

void PlayParticleSystemEffectController::Play(Callback) {
  if (isPlaying && isPlayOnce) return;
  BaseGameplayEffectController::Play();
  isPlaying = true;
  for (ParticleSystem* system : particleSystems) system->Play();
}

void PlayParticleSystemEffectController::Stop() {
  isPlaying = false;
  for (ParticleSystem* system : particleSystems) system->Stop(stopClearParticle);
}

void PlayParticleSystemEffectController::Validate(Checker& check) const {
  for (const Object* each : targets) check.Has<ParticleSystem>(*each);
}

void PlayParticleSystemEffectController::Start() {
  for (const Object* each : targets) particleSystems.push_back(each->Get<ParticleSystem>());
}

}  // namespace fb
