/*
 * Queues device reports and, once per frame, folds them into at most one phase change per finger.
 * BeginFrame drops ended touches, resets the rest to Stationary and offers the reports to Take;
 * what Take refuses stays queued in order. The list for the game is then rebuilt from the touches
 * that are not widgetsOnly.
 */
#include "engine/scene/input.h"

#include <utility>

namespace fb {

void Input::BeginFrame(bool widgetsOnly) {
  keys_ = std::exchange(queuedKeys_, {});
  if (widgetsOnly) keys_.clear();
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;

  std::deque<Touch> waiting;
  for (Touch& report : queue_) {
    report.widgetsOnly = widgetsOnly;
    // Once one report of a finger waits, its later ones must too, or a release could overtake its
    // press.
    const bool behindAnother = std::ranges::count(waiting, report.fingerId, &Touch::fingerId) > 0;
    if (behindAnother || !Take(report)) waiting.push_back(report);
  }
  queue_ = std::move(waiting);

  gameTouches_ = touches_;
  std::erase_if(gameTouches_, [](const Touch& t) { return t.widgetsOnly; });
}

void Input::KeepFromGame(int fingerId) {
  for (Touch& touch : touches_) touch.widgetsOnly |= touch.fingerId == fingerId;
  std::erase_if(gameTouches_, [&](const Touch& t) { return t.fingerId == fingerId; });
}

bool Input::Take(const Touch& report) {
  const auto touch = std::ranges::find(touches_, report.fingerId, &Touch::fingerId);
  if (touch == touches_.end()) {
    if (report.phase == TouchPhase::Began) touches_.push_back(report);
    return true;
  }
  const bool resting = touch->phase == TouchPhase::Stationary;
  const bool movingOn = touch->phase == TouchPhase::Moved && report.phase == TouchPhase::Moved;
  if (!resting && !movingOn) return false;

  if (report.phase == TouchPhase::Began) {  // its release was lost
    touch->phase = TouchPhase::Canceled;
    // The new press waits; next frame the canceled touch is gone and the press starts a fresh one.
    return false;
  }
  touch->phase = report.phase;
  if (report.phase != TouchPhase::Canceled) touch->position = report.position;
  return true;
}

}  // namespace fb
