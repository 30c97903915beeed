/*
 * Switches objects on and off, or passes a play on to the effects found on other objects. An
 * effect that plays others looks them up with EffectOn, and its validation rejects targets that
 * lead back to it. In a list, completion travels from effect to effect through callbacks, so
 * Completes and CompletingPlays are worked out from the effects it plays.
 */
#include "runtime/effects/control_effects.h"

#include "engine/physics/physics.h"

namespace fb {
namespace {

BaseGameplayEffectController* EffectOn(const Object* object) {
  return object->Get<BaseGameplayEffectController>();
}

/// Whether playing `effect` would go on without end, through effects that play each other.
bool PlaysInCircles(const BaseGameplayEffectController* effect, int depth = 0) {
  const bool playsOthers = dynamic_cast<const PlayListEffectController*>(effect) ||
                           dynamic_cast<const CheckPosPlayEffectController*>(effect);
  // The depth limit is what ends the walk round a circle. It also means that a straight chain of
  // ten such effects counts as one, for the tenth is at depth 9.
  return playsOthers && (depth > 8 || std::ranges::any_of(effect->targets, [=](const Object* next) {
                           return PlaysInCircles(EffectOn(next), depth + 1);
                         }));
}

void CheckPlaysOthers(const BaseGameplayEffectController& effect, Checker& check) {
  check.NotEmpty(effect.targets);
  for (const Object* each : effect.targets) check.Has<BaseGameplayEffectController>(*each);
  check.That(!PlaysInCircles(&effect), effect.targets, "lead back to this effect");
}

}  // namespace

void TurnOnOffEffectController::Play(Callback done) {
  BaseGameplayEffectController::Play();
  onComplete = std::move(done);
  delayTime > 0 ? CallLater("Play", delayTime, [this] { Switch(); }) : Switch();
}

void TurnOnOffEffectController::Stop() {
  SetShown(targets, false);
  SetShown(turnOffTargets, true);
}

void TurnOnOffEffectController::Switch() {
  SetShown(targets, true);
  SetShown(turnOffTargets, false);
  // The timed Stop is armed before the callback runs, so autoTurnOffTime counts from the switch
  // and not from the play.
  if (autoTurnOffTime > 0) CallLater("Stop", autoTurnOffTime, [this] { Stop(); });
  Call(onComplete);
}

void PlayListEffectController::Play(Callback done) {
  BaseGameplayEffectController::Play();
  // Gathered at the first play and kept, so targets changed later are not picked up.
  if (effects.empty()) std::ranges::transform(targets, std::back_inserter(effects), EffectOn);
  onComplete = done;
  if (!playAll) return PlayNextEffect(0);
  // Only the last effect is given the callback, so the others may still be running when the list
  // completes.
  std::for_each(effects.begin(), effects.end() - 1, PlayEffect);
  PlayEffectThen(effects.back(), std::move(done));
}

bool PlayListEffectController::Completes() const {
  // The circle test has to come first, because the Completes calls below would otherwise call each
  // other without end.
  if (targets.empty() || PlaysInCircles(this)) return false;
  return std::all_of(playAll ? targets.end() - 1 : targets.begin(), targets.end(),
                     [](const Object* each) { return EffectOn(each) && EffectOn(each)->Completes(); });
}

int PlayListEffectController::CompletingPlays() const {
  if (!Completes()) return 0;
  int plays = kEveryPlay;
  for (auto each = playAll ? targets.end() - 1 : targets.begin(); each != targets.end(); ++each) {
    // The scarcest effect sets the number: if one completes once and the rest every time, the
    // whole list completes once.
    plays = std::min(plays, EffectOn(*each)->CompletingPlays());
  }
  return plays;
}

void PlayListEffectController::PlayNextEffect(int id) {
  if (id >= std::ssize(effects)) return Call(onComplete);
  PlayEffectThen(effects[id], WhileAlive([this, id] { PlayNextEffect(id + 1); }));
}

void PlayListEffectController::Validate(Checker& check) const { CheckPlaysOthers(*this, check); }

void CheckPosPlayEffectController::Play(Callback) {
  if (playOne && isPlaying) return;
  BaseGameplayEffectController::Play();
  // With nothing at the point isPlaying stays false, so a playOne effect can still be tried again.
  // The sound has played by then.
  if (physics().AtPoint(checkPos->position(), checkLayer).empty()) return;
  isPlaying = true;
  PlayEffect(EffectOn(&target()));
}

void CheckPosPlayEffectController::Stop() {
  isPlaying = false;
  StopEffect(EffectOn(&target()));
}

void CheckPosPlayEffectController::Validate(Checker& check) const {
  check.Set(checkLayer);
  CheckPlaysOthers(*this, check);
}

}  // namespace fb
