/*
 * Plays the tweens frame by frame. Step adds the frame's time to each tween that stands alone and
 * passes the total to Advance, which handles delay, loops and callbacks. ShowLoop then either
 * applies an eased value or, for a sequence, advances its steps in their own local time. Callbacks
 * can kill a tween at any point, hence the repeated checks of dead().
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/scene/time.h"

namespace fb {
namespace {

/// Anything shorter has no length; its loops could not be counted for long.
constexpr float kShortestTween = 1e-3f;

}  // namespace

double TweenState::TotalTime() const {
  constexpr double kEndless = 1e12;
  return loops == Tween::kForever ? kEndless : delay + duration * loops;
}

void TweenState::Advance(double time) {
  if (finished || dead() || time + Time::kTolerance < delay) return;
  if (!std::exchange(started, true)) {
    Call(onStart);
    if (dead()) return;
    // Rewind clears `started` but not `apply`, so `begin` is not run again when an enclosing
    // sequence loops.
    if (begin && !apply) apply = begin();
  }

  const bool over = time + Time::kTolerance >= TotalTime();
  const double played = std::max(0.0, time - delay);
  // With a delay of 1 and a duration of 2, time 6 gives played = 5 and loop 2, shown at 5 - 4 = 1.
  // At the end the last loop is kept, so that it shows its full duration and not the start of
  // another.
  const int wantedLoop = over ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : loop;
  if (steps.empty()) loop = wantedLoop;  // only a sequence has anything to do in the loops between
  while (loop < wantedLoop && !dead()) {
    ShowLoop(duration);
    ++loop;
    // An odd Yoyo loop runs backwards from where the steps now stand, so they are rewound only
    // before an even one.
    if (!dead() && (loopType != LoopType::Yoyo || loop % 2 == 0)) Rewind();
  }
  if (!dead()) ShowLoop(over ? duration : played - loop * duration);
  if (!dead() && onUpdate) Call(onUpdate);
  if (!over || dead()) return;
  // Set before the callback, in which alive() is therefore already false.
  finished = true;
  Call(onComplete);
}

void TweenState::ShowLoop(double time) {
  const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  if (!apply) return backwards ? ShowSilently(duration - time) : AdvanceSteps(time);

  const float progress = duration > 0 ? time / duration : 1;
  // Incremental adds the loops already played: halfway through loop 2, a linear tween applies 2.5.
  apply(Eased(ease, backwards ? 1 - progress : progress) + (loopType == LoopType::Incremental ? loop : 0));
}

void TweenState::AdvanceSteps(double time) {
  // Stop at each start and end on the way, so that they happen in time order however long the frame.
  do {
    double next = time;
    for (const Step& step : steps) {
      for (double moment : {step.at, step.at + step.tween->TotalTime()}) {
        // Only moments beyond the cursor count, so each pass moves on: from 0 to 5, a step at 1
        // lasting 2 causes stops at 1, 3 and 5.
        if (moment > cursor) next = std::min(next, moment);
      }
    }
    cursor = next;
    for (size_t i = 0; i < steps.size() && !dead(); ++i) {
      if (steps[i].at <= cursor + Time::kTolerance) steps[i].tween->Advance(cursor - steps[i].at);
    }
  } while (cursor < time && !dead());
}

void TweenState::Rewind() {
  cursor = 0;
  // In reverse, so that where several steps set the same value, the start of the earliest is
  // applied last and remains.
  for (const Step& step : steps | std::views::reverse) {
    TweenState& tween = *step.tween;
    tween.Rewind();
    if (tween.apply && !tween.dead()) tween.apply(0);
    tween.finished = tween.started = false;
    tween.loop = 0;
  }
}

/// Plays a sequence backwards: values only, no callbacks.
void TweenState::ShowSilently(double time) {
  if (dead()) return;
  if (apply) return apply(Eased(ease, duration > 0 ? std::clamp(time / duration, 0.0, 1.0) : time >= 0));
  for (const Step& step : steps | std::views::reverse) {
    if (time < step.at + step.tween->TotalTime())
      step.tween->ShowSilently(time - step.at - step.tween->delay);
  }
}

std::shared_ptr<TweenState> TweenRunner::Add(const Trackable* owner, const Trackable* target,
                                             float duration) {
  const auto& tween = tweens_.emplace_back(std::make_shared<TweenState>());
  tween->owner = owner;
  tween->target = target;
  // A length of 0 makes ShowLoop go straight to progress 1.
  tween->duration = duration >= kShortestTween ? duration : 0;
  return tween;
}

void TweenRunner::Step(double scaledDelta, double realDelta) {
  // The count is taken first, so tweens added by a callback wait for the next Step. Indexing still
  // works if such an addition reallocates the list.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    const double delta = tween.unscaled ? realDelta : scaledDelta;
    if (tween.nested || tween.paused || delta <= 0) continue;
    tween.elapsed += delta;
    tween.Advance(tween.elapsed);
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->nested || tween->finished || tween->dead(); });
}

}  // namespace fb
