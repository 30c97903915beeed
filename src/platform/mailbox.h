#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "engine/event.h"

namespace fb {

/// Carries the answers of outside services to the main thread, and to a later frame than the question.
class Mailbox {
 public:
  /// From any thread.
  void Post(Callback answer) {
    const std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
  }

  /// Runs what has been posted, in order. What those answers post waits for the next delivery.
  void Deliver() {
    for (const Callback& answer : Take()) Call(answer);
  }

 private:
  std::vector<Callback> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
  }

  std::mutex mutex_;
  std::vector<Callback> answers_;
};

}  // namespace fb
