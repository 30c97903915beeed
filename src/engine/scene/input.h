#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/math.h"

namespace fb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};  ///< screen point
  bool widgetsOnly = false;
};

/// Turns what the device reports, whenever it does, into one state for each finger and frame.
class Input {
 public:
  void Press(int fingerId, Vec2 screen) { queue_.push_back({fingerId, TouchPhase::Began, screen}); }
  void Move(int fingerId, Vec2 screen) { queue_.push_back({fingerId, TouchPhase::Moved, screen}); }
  void Release(int fingerId, Vec2 screen) { queue_.push_back({fingerId, TouchPhase::Ended, screen}); }
  void Cancel(int fingerId) { queue_.push_back({fingerId, TouchPhase::Canceled}); }
  void PressKey(char key) { queuedKeys_ += key; }

  /// The fingers of this frame, in the order they came down.
  const std::vector<Touch>& touches() const { return gameTouches_; }
  /// Those, and the ones that are for widgets only.
  const std::vector<Touch>& allTouches() const { return touches_; }
  /// Whether the key of that lower-case character went down this frame.
  bool KeyWentDown(char key) const { return keys_.find(key) != std::string::npos; }

  /// The finger's touches reach widgets only until it lifts.
  void KeepFromGame(int fingerId);

  /// Takes in the queue. What would hide an earlier phase of the same finger waits for the next frame.
  /// With `widgetsOnly`, keys are dropped and a finger that comes down is kept from the game until it lifts.
  void BeginFrame(bool widgetsOnly = false);

 private:
  /// False if the report has to wait.
  bool Take(const Touch& report);

  std::deque<Touch> queue_;
  std::vector<Touch> touches_, gameTouches_;
  std::string queuedKeys_, keys_;
};

}  // namespace fb
