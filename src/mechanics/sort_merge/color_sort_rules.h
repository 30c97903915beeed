#pragma once

#include <vector>

// The rules of the water sort. A tube is its tiles, from the bottom up.

namespace fb {

enum class ColorType { Red, Orange, Yellow };

namespace color_sort {

inline constexpr int kCapacity = 4;

using Tiles = std::vector<ColorType>;

/// How many tiles of one colour lie on top, which is what a pour moves.
int TopRun(const Tiles& tube);
/// A run goes in whole or not at all, and only onto its own colour or into an empty tube.
bool Accepts(const Tiles& tube, ColorType type, int count);
/// Empty, or full of one colour.
bool IsSorted(const Tiles& tube);

}  // namespace color_sort
}  // namespace fb
