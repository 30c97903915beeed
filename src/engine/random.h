#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/math.h"

namespace fb {

/// A seeded source of chance. The scene owns the one that the whole game draws from.
class Random {
 public:
  explicit Random(uint32_t seed);
  ~Random();

  /// In [min, max), or `min` when that is empty.
  int Int(int min, int max);
  /// Between the two, in either order.
  float Float(float a = 0, float b = 1);
  float Between(Vec2 range) { return Float(range.x, range.y); }
  bool Chance(float probability) { return Float() < probability; }
  Vec2 PointIn(const Rect& rect);

  /// One element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Int(0, std::ssize(list))];
  }

  /// Every order is equally likely.
  template <class List>
  void Shuffle(List& list) {
    for (int i = std::ssize(list) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
  }

 private:
  struct Generator;  // keeps <random> out of every component's build
  std::unique_ptr<Generator> generator_;
};

}  // namespace fb
