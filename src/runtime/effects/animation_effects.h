#pragma once

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

// Effects that set the target's skeleton or particles going.

namespace fb {

/// What the two kinds that play clips share.
class SkeletonEffectController : public BaseGameplayEffectController {
 public:
  std::vector<ClipName> listAnim;
  int playTrack = 0;
  /// Ignores further plays until it is stopped.
  bool playOnce = false;

  void Validate(Checker& check) const override;

  COMPONENT(SkeletonEffectController, BaseGameplayEffectController, listAnim, playTrack, playOnce)

 protected:
  /// False if this play is to be ignored.
  bool BeginPlay();
  SkeletonGraphic& skeleton() const { return *target().Get<SkeletonGraphic>(); }

  bool isPlaying = false;
};

/// Goes round its clips, starting with the second.
class AutoChangeAnimEffectController : public SkeletonEffectController {
 public:
  float timeBetweenChange = 0;  ///< seconds

  void Play(Callback onComplete) override;
  void Stop() override;

  COMPONENT(AutoChangeAnimEffectController, SkeletonEffectController, timeBetweenChange)

 private:
  void ChangeAnim();

  int curIndex = 0;
};

/// Plays one clip, or one and then a second. It completes at every end of the last; with `playOnce` only the
/// first play until a Stop does, however often its looped clip ends, for the plays after it are ignored.
class PlayAnimEffectController : public SkeletonEffectController {
 public:
  bool noLoop = false;
  std::vector<std::string> turnOffSlotName;  ///< emptied by Stop

  void Play(Callback onComplete) override;
  void Stop() override;
  bool Completes() const override { return true; }
  int CompletingPlays() const override { return playOnce ? 1 : kEveryPlay; }
  void Validate(Checker& check) const override;

  COMPONENT(PlayAnimEffectController, SkeletonEffectController, noLoop, turnOffSlotName)
};

/// It finds its particle systems at Start, so an earlier play shows none.
class PlayParticleSystemEffectController : public BaseGameplayEffectController {
 public:
  bool stopClearParticle = false;
  /// Ignores further plays until it is stopped.
  bool isPlayOnce = false;

  void Play(Callback onComplete) override;
  void Stop() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(PlayParticleSystemEffectController, BaseGameplayEffectController, stopClearParticle, isPlayOnce)

 private:
  bool isPlaying = false;
  std::vector<Ref<ParticleSystem>> particleSystems;
};

}  // namespace fb
