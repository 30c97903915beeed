#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace fb {

struct RoutineState;

/// A coroutine that a component starts with StartRoutine, or that another routine awaits.
///
/// Write routines as member functions with parameters by value: a lambda's captures and a reference
/// parameter's target are gone by the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().state = caller.promise().state;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// What a routine awaits; made by the functions below. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
 public:
  Wait(double seconds, bool realTime, std::function<bool()> condition)
      : seconds_(seconds), realTime_(realTime), condition_(std::move(condition)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiter);
  void await_resume() const {}

 private:
  friend class Scheduler;
  double seconds_;
  bool realTime_;
  std::function<bool()> condition_;
};

inline Wait NextFrame() { return {0, true, nullptr}; }
/// Scaled time: it stands still while the game is paused.
inline Wait Seconds(float seconds) { return {seconds, false, nullptr}; }
inline Wait RealSeconds(float seconds) { return {seconds, true, nullptr}; }
/// Capture by reference only: g++ 12 destroys a by-value capture twice inside a co_await.
inline Wait Until(std::function<bool()> condition) { return {0, true, std::move(condition)}; }

/// A weak handle to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool running() const;
  /// A routine that stops itself goes on to its next wait and ends there.
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace fb
