#pragma once

#include <memory>

#include "engine/event.h"
#include "engine/tween/ease.h"

namespace fb {

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// A weak handle to a tween or a sequence. Once that is over, every call does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  /// Neither completed nor killed.
  bool alive() const;
  /// Ends it where it is, without completing.
  void Kill();
  void Pause();
  void Resume();

  /// OutQuad unless set.
  Tween SetEase(Ease ease);
  Tween Linear() { return SetEase(Ease::Linear); }
  /// Waited once, not before every loop.
  Tween SetDelay(float seconds);
  /// How often it plays in all; at least once.
  Tween SetLoops(int count, LoopType type = LoopType::Restart);
  /// Runs on real time, and so while the game is paused.
  Tween Unscaled();
  Tween OnStart(Callback callback);
  Tween OnUpdate(Callback callback);
  Tween OnComplete(Callback callback);

 protected:
  std::weak_ptr<TweenState> state_;

 private:
  friend class Sequence;

  template <class T>
  Tween Set(T TweenState::*field, T value);
};

/// Tweens and callbacks on one timeline. Build it whole before the frame goes on, and set a tween's delay
/// and loops before adding it.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Insert(float at, Tween tween);
  /// At the end.
  Sequence Append(Tween tween);
  /// At the same moment as the one appended last.
  Sequence Join(Tween tween);
  Sequence AppendInterval(float seconds);
  Sequence InsertCallback(float at, Callback callback);
  Sequence AppendCallback(Callback callback);
};

/// A field for one kind of animation: storing a tween in it kills the one it held.
class HeldTween : public Tween {
 public:
  HeldTween& operator=(Tween tween) {
    Kill();
    Tween::operator=(std::move(tween));
    return *this;
  }
};

}  // namespace fb
