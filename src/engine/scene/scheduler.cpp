/*
 * Runs routines and delayed calls frame by frame, each on behalf of an owner. An entry is over
 * once its owner reference is empty, which is how stopping, cancelling and finishing all work.
 * Step makes the due calls first, then resumes the due routines, and removes dead entries only
 * after each pass, so callbacks may add or end entries while a pass runs.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

namespace fb {

struct RoutineState {
  Ref<const Trackable> owner;  ///< none once the routine is over
  Routine routine;
  Routine::Handle waiter;  ///< the innermost of the nested routines
  Wait wait = NextFrame();
  Time waitStart = {};
};

// Records the innermost coroutine, so that Resume continues it directly and not through the
// routines around it.
void Wait::await_suspend(Routine::Handle waiter) {
  RoutineState& state = *waiter.promise().state;
  state.waiter = waiter;
  state.wait = std::move(*this);
}

bool RoutineHandle::running() const {
  const auto state = state_.lock();
  return state && state->owner;
}

void RoutineHandle::Stop() {
  if (const auto state = state_.lock()) state->owner = nullptr;
}

RoutineHandle Scheduler::Start(const Trackable* owner, Routine routine) {
  const Routine::Handle handle = routine.handle_;
  const auto state = std::make_shared<RoutineState>(RoutineState{owner, std::move(routine), handle});
  handle.promise().state = state.get();
  routines_.push_back(state);
  // Runs up to the first wait at once, so the routine may be over before the caller has its
  // handle.
  Resume(*state);
  return RoutineHandle(state);
}

void Scheduler::StopRoutines(const Trackable* owner) {
  for (const auto& state : routines_) {
    if (state->owner == owner) state->owner = nullptr;
  }
}

void Scheduler::Schedule(const Trackable* owner, std::string name, float delay, float interval,
                         Callback callback) {
  calls_.push_back({owner, std::move(name), time_.now + delay, interval, time_.frame, std::move(callback)});
}

void Scheduler::Cancel(const Trackable* owner, std::string_view name) {
  for (DelayedCall& call : calls_) {
    if (call.Matches(owner, name)) call.owner = nullptr;
  }
}

bool Scheduler::IsScheduled(const Trackable* owner, std::string_view name) const {
  return std::ranges::any_of(calls_, [&](const DelayedCall& call) { return call.Matches(owner, name); });
}

void Scheduler::Step() {
  for (DelayedCall& call : calls_) {
    if (!call.owner || call.frame == time_.frame || call.due > time_.now + Time::kTolerance) continue;
    // Counts from the due time, so lateness does not add up: due at 2.0 with an interval of 0.5,
    // it is next due at 2.5 even if it ran at 2.01.
    call.due += call.interval;
    // Ended before the callback runs, so that the callback can schedule the same name afresh.
    if (call.interval <= 0) call.owner = nullptr;
    call.callback();
  }
  calls_.remove_if([](const DelayedCall& call) { return !call.owner; });

  for (size_t i = 0; i < routines_.size(); ++i) {  // a routine may start others
    RoutineState& state = *routines_[i];
    if (state.owner && IsDue(state)) Resume(state);
  }
  std::erase_if(routines_, [](const auto& state) { return !state->owner; });
}

void Scheduler::Resume(RoutineState& state) {
  state.waitStart = time_;
  try {
    state.waiter.resume();
  } catch (...) {
    state.owner = nullptr;  // a coroutine that has thrown must not be resumed
    throw;
  }
  if (state.routine.handle_.done()) state.owner = nullptr;
}

bool Scheduler::IsDue(const RoutineState& state) const {
  const Wait& wait = state.wait;
  const Time& start = state.waitStart;
  // Even a wait of 0 seconds lasts until the next frame.
  if (start.frame == time_.frame) return false;
  const double waited = wait.realTime_ ? time_.realNow - start.realNow : time_.now - start.now;
  return waited + Time::kTolerance >= wait.seconds_ && (!wait.condition_ || wait.condition_());
}

}  // namespace fb
