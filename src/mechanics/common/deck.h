#pragma once

#include <numeric>
#include <vector>

#include "engine/random.h"

namespace fb {

/// The indexes of a list in a shuffled order, to be drawn one by one. After the last, the same order comes
/// again.
class Deck {
 public:
  Deck() = default;
  Deck(size_t count, Random& random) : order_(count) {
    std::iota(order_.begin(), order_.end(), 0);
    random.Shuffle(order_);
  }

  /// The deck must not be empty.
  int Draw() {
    if (next_ == order_.size()) next_ = 0;
    return order_.at(next_++);
  }

 private:
  std::vector<int> order_;
  size_t next_ = 0;
};

}  // namespace fb
