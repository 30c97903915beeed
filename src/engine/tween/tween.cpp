/*
 * Implements the handles through which tweens are set up and sequences put together. Each call
 * locks the weak pointer and writes to the shared TweenState, or does nothing if that is gone; the
 * playing is left to TweenRunner.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_runner.h"

namespace fb {
namespace {

void AddStep(TweenState& sequence, double at, std::shared_ptr<TweenState> tween) {
  // The runner skips and then drops nested tweens, so from here on the sequence owns this one and
  // advances it.
  tween->nested = true;
  // Delay and loops are read now: a tween of 2 s with a delay of 0.5 s, played twice and added at
  // 1, makes the sequence last at least 5.5 s.
  sequence.duration = std::max(sequence.duration, at + tween->TotalTime());
  // upper_bound places a step behind those with the same start, so they run in the order they were
  // added.
  const auto later = std::ranges::upper_bound(sequence.steps, at, {}, &TweenState::Step::at);
  sequence.steps.insert(later, {at, std::move(tween)});
}

}  // namespace

template <class T>
Tween Tween::Set(T TweenState::*field, T value) {
  if (const auto state = state_.lock()) (*state).*field = std::move(value);
  return *this;
}

bool Tween::alive() const {
  const auto state = state_.lock();
  return state && !state->finished && !state->dead();
}

void Tween::Kill() { Set(&TweenState::killed, true); }

void Tween::Pause() { Set(&TweenState::paused, true); }

void Tween::Resume() { Set(&TweenState::paused, false); }

Tween Tween::SetEase(Ease ease) { return Set(&TweenState::ease, ease); }

Tween Tween::SetDelay(float seconds) { return Set<double>(&TweenState::delay, seconds); }

Tween Tween::SetLoops(int count, LoopType type) {
  return Set(&TweenState::loops, count < 0 ? kForever : std::max(count, 1)).Set(&TweenState::loopType, type);
}

Tween Tween::Unscaled() { return Set(&TweenState::unscaled, true); }

Tween Tween::OnStart(Callback callback) { return Set(&TweenState::onStart, std::move(callback)); }

Tween Tween::OnUpdate(Callback callback) { return Set(&TweenState::onUpdate, std::move(callback)); }

Tween Tween::OnComplete(Callback callback) { return Set(&TweenState::onComplete, std::move(callback)); }

Sequence Sequence::Insert(float at, Tween tween) {
  const auto self = state_.lock(), step = tween.state_.lock();
  if (self && step) AddStep(*self, at, step);
  return *this;
}

Sequence Sequence::Append(Tween tween) {
  // After appending 2 s and then 1 s, a joined tween of 3 s starts at 2 with the second, and the
  // next Append starts at 5.
  if (const auto self = state_.lock()) self->lastAppendedAt = self->duration;
  return Join(std::move(tween));
}

Sequence Sequence::Join(Tween tween) {
  const auto self = state_.lock(), step = tween.state_.lock();
  if (self && step) AddStep(*self, self->lastAppendedAt, step);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
  // lastAppendedAt stays, so a Join after this still starts with the tween appended last.
  if (const auto self = state_.lock()) self->duration += seconds;
  return *this;
}

Sequence Sequence::InsertCallback(float at, Callback callback) {
  if (const auto self = state_.lock()) {
    auto step = std::make_shared<TweenState>();
    step->owner = step->target = self->owner;
    step->onComplete = std::move(callback);
    AddStep(*self, at, std::move(step));
  }
  return *this;
}

Sequence Sequence::AppendCallback(Callback callback) {
  const auto self = state_.lock();
  return InsertCallback(self ? self->duration : 0, std::move(callback));
}

}  // namespace fb
