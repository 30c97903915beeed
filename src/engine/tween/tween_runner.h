#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace fb {

/// Sets the animated value from eased progress, which can leave [0, 1].
using TweenApply = std::function<void(float progress)>;

struct TweenState {
  struct Step {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Trackable> owner, target;
  /// Reads the start value when the tween begins.
  std::function<TweenApply()> begin;
  TweenApply apply;
  std::vector<Step> steps;  ///< of a sequence, in time order
  double lastAppendedAt = 0;
  Callback onStart, onUpdate, onComplete;

  double duration = 0;  ///< of one loop
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;

  double elapsed = 0;
  double cursor = 0;  ///< how far into the current loop a sequence has got
  int loop = 0;
  bool started = false, paused = false, finished = false, killed = false, nested = false;

  bool dead() const { return killed || !owner || !target; }
  /// Delay and loops included.
  double TotalTime() const;
  /// Moves on to `time` seconds after it was made.
  void Advance(double time);

 private:
  void ShowLoop(double time);
  void AdvanceSteps(double time);
  void Rewind();
  void ShowSilently(double time);
};

/// Moves all the tweens of a scene on.
class TweenRunner {
 public:
  /// The new tween first moves in the next Step.
  std::shared_ptr<TweenState> Add(const Trackable* owner, const Trackable* target, float duration);
  void Step(double scaledDelta, double realDelta);

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace fb
