#pragma once

#include <cstdint>

namespace fb {

/// The scene's clocks, in seconds. Every frame is one fixed step.
struct Time {
  static constexpr int kFrameRate = 60;
  static constexpr double kStep = 1.0 / kFrameRate;
  /// Sums of steps are rounded, so a moment this close counts as reached.
  static constexpr double kTolerance = 1e-5;

  /// 0 pauses the game. A change takes hold with the next frame.
  float scale = 1;
  /// The current frame's step, scaled.
  double delta = kStep;
  double now = 0;
  double realNow = 0;
  uint64_t frame = 0;
};

}  // namespace fb
