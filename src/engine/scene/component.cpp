/*
 * Passes a component's routines and delayed calls to the scene's scheduler under its own pointer,
 * and turns changes of its switches into OnEnable and OnDisable. Wake comes first: until it has
 * set awake_, RefreshActive leaves the component inactive.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"

namespace fb {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshActive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return object_->active() ? scene().scheduler().Start(this, std::move(routine)) : RoutineHandle();
}

void Component::StopAllRoutines() { scene().scheduler().StopRoutines(this); }

void Component::CallLater(std::string name, float delay, Callback callback) {
  scene().scheduler().Schedule(this, std::move(name), delay, 0, std::move(callback));
}

void Component::CallRepeating(std::string name, float firstDelay, float interval, Callback callback) {
  // An interval below one step, 0 included, is raised to a full step.
  scene().scheduler().Schedule(this, std::move(name), firstDelay, std::max<float>(interval, Time::kStep),
                               std::move(callback));
}

void Component::CancelCalls(std::string_view name) { scene().scheduler().Cancel(this, name); }

bool Component::HasCall(std::string_view name) const { return scene().scheduler().IsScheduled(this, name); }

FieldList Component::fields() {
  FieldList list;
  type_->listFields(*this, list);
  return list;
}

void Component::Wake() {
  awake_ = true;
  scene().Enrol(*this);
  Awake();
}

void Component::RefreshActive() {
  const bool active = awake_ && enabled_ && object_->active();
  if (active == active_) return;
  // Stored before the hook runs, so a hook that switches the component again compares against the
  // new state.
  active_ = active;
  if (!active) return OnDisable();
  if (!started_) scene().startsPending_ = true;
  OnEnable();
}

}  // namespace fb
