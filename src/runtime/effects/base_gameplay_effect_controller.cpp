/*
 * Supplies the default play, which is only a sound, and the helpers that start and stop effects
 * singly, in lists or by step.
 */
#include "runtime/effects/base_gameplay_effect_controller.h"

#include "services/sound_manager.h"

namespace fb {

void BaseGameplayEffectController::Play(Callback) { PlaySound(playSFX); }

void BaseGameplayEffectController::OnLoaded() {
  // target() reads targets.at(0), which throws on an empty list, so kinds that keep this default
  // have an object to work on.
  if (targets.empty()) targets = {&object()};
}

void BaseGameplayEffectController::OnEnable() {
  if (autoPlayOnStart) Play();
}

void BaseGameplayEffectController::OnDisable() {
  if (autoPlayOnStart) Stop();
}

void PlayEffect(BaseGameplayEffectController* effect) {
  if (effect) effect->Play();
}

void PlayEffectThen(BaseGameplayEffectController* effect, Callback next) {
  // With an effect, it is up to that effect's Play whether next ever runs; the base Play drops it.
  effect ? effect->Play(std::move(next)) : Call(next);
}

void StopEffect(BaseGameplayEffectController* effect) {
  if (effect) effect->Stop();
}

void PlayEffects(const std::vector<Ref<BaseGameplayEffectController>>& effects) {
  std::ranges::for_each(effects, PlayEffect);
}

void StopEffects(const std::vector<Ref<BaseGameplayEffectController>>& effects) {
  std::ranges::for_each(effects, StopEffect);
}

void PlayEffects(const std::vector<ListGameplayEffect>& steps, int step) {
  if (step >= 0 && step < std::ssize(steps)) PlayEffects(steps[step].ListEffect);
}

void StopEffects(const std::vector<ListGameplayEffect>& steps, int step) {
  if (step >= 0 && step < std::ssize(steps)) StopEffects(steps[step].ListEffect);
}

}  // namespace fb
