#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace fb {

/// Runs the routines and delayed calls of a scene; components reach it through their own methods.
class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}

  RoutineHandle Start(const Trackable* owner, Routine routine);
  void StopRoutines(const Trackable* owner);

  /// An interval of 0 calls once.
  void Schedule(const Trackable* owner, std::string name, float delay, float interval, Callback callback);
  /// An empty name matches every call of the owner.
  void Cancel(const Trackable* owner, std::string_view name);
  bool IsScheduled(const Trackable* owner, std::string_view name) const;

  void Step();

 private:
  struct DelayedCall {
    Ref<const Trackable> owner;  ///< none once the call is over
    std::string name;
    double due;
    float interval;
    uint64_t frame;  ///< the one it was made in, where it never runs
    Callback callback;

    bool Matches(const Trackable* who, std::string_view what) const {
      return owner == who && (what.empty() || name == what);
    }
  };

  void Resume(RoutineState& state);
  bool IsDue(const RoutineState& state) const;

  const Time& time_;
  std::list<DelayedCall> calls_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace fb
