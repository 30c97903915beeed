/*
 * Judges a tube from its list of tiles alone, without changing it.
 */
#include "mechanics/sort_merge/color_sort_rules.h"

#include <algorithm>

namespace fb::color_sort {

// Red, yellow, yellow gives 2. An empty tube gives 0, as the lambda that reads back() never runs.
int TopRun(const Tiles& tube) {
  const auto differs = [&](ColorType type) { return type != tube.back(); };
  return std::find_if(tube.rbegin(), tube.rend(), differs) - tube.rbegin();
}

bool Accepts(const Tiles& tube, ColorType type, int count) {
  return tube.empty() || (tube.back() == type && std::ssize(tube) + count <= kCapacity);
}

bool IsSorted(const Tiles& tube) { return tube.empty() || TopRun(tube) == kCapacity; }

}  // namespace fb::color_sort
