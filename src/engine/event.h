#pragma once

#include <functional>
#include <vector>

#include "engine/ref.h"

namespace fb {

/// May be empty; see Call.
using Callback = std::function<void()>;

/// Runs a callback unless it is empty. It runs from a copy, so it may overwrite the field that holds it.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// Tells any number of subscribers, in the order they came. A subscription ends with its subscriber.
template <class... Args>
class Event {
 public:
  void Subscribe(const Trackable* subscriber, std::function<void(Args...)> handler) {
    subscriptions_.push_back({subscriber, std::move(handler)});
  }

  void Unsubscribe(const Trackable* subscriber) {
    std::erase_if(subscriptions_, [=](const Subscription& s) { return s.subscriber == subscriber; });
  }

  /// Whoever subscribes meanwhile first hears of the next one.
  void Raise(Args... args) {
    Unsubscribe(nullptr);
    for (const Subscription& s : std::vector(subscriptions_)) {
      if (s.subscriber) s.handler(args...);
    }
  }

 private:
  struct Subscription {
    Ref<const Trackable> subscriber;
    std::function<void(Args...)> handler;
  };
  std::vector<Subscription> subscriptions_;
};

}  // namespace fb
