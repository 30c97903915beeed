#pragma once

#include <limits>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace fb {

/// Base of the small reusable effects that levels, win positions and mechanics start and stop without
/// knowing their kind.
class BaseGameplayEffectController : public Component {
 public:
  /// Unless set, the own object. Most kinds use only the first.
  std::vector<Ref<Object>> targets;
  /// Plays whenever the component is enabled, and stops when it is disabled.
  bool autoPlayOnStart = false;
  SoundId playSFX;

  virtual void Play(Callback onComplete = {});
  /// A stopped tween does not complete.
  virtual void Stop() { effectTween.Kill(); }
  /// Whether Play ever calls `onComplete`.
  virtual bool Completes() const { return false; }
  /// How many plays call `onComplete`: none, every one (kEveryPlay), or only the first few.
  virtual int CompletingPlays() const { return Completes() ? kEveryPlay : 0; }
  static constexpr int kEveryPlay = std::numeric_limits<int>::max();

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  COMPONENT(BaseGameplayEffectController, Component, targets, autoPlayOnStart, playSFX)

 protected:
  Object& target() const { return *targets.at(0); }

  Tween effectTween;
};

/// The effects of one step of a mechanic.
struct ListGameplayEffect {
  std::vector<Ref<BaseGameplayEffectController>> ListEffect;

  RECORD(ListEffect)
};

// An effect that is not set is skipped.

void PlayEffect(BaseGameplayEffectController* effect);
/// Without an effect, `next` runs at once.
void PlayEffectThen(BaseGameplayEffectController* effect, Callback next);
void StopEffect(BaseGameplayEffectController* effect);
void PlayEffects(const std::vector<Ref<BaseGameplayEffectController>>& effects);
void StopEffects(const std::vector<Ref<BaseGameplayEffectController>>& effects);
/// The effects of one step, if the list reaches that far.
void PlayEffects(const std::vector<ListGameplayEffect>& steps, int step);
void StopEffects(const std::vector<ListGameplayEffect>& steps, int step);

}  // namespace fb
