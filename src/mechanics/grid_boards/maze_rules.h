#pragma once

#include "mechanics/common/grid.h"

namespace fb::maze {

enum class Tile { Empty, Rock, Box, Hole };

struct Slide {
  Vec2i target;
  /// What is on the target: nothing, a box that is pushed one cell on (into a hole, it fills it), or a hole.
  Tile meets;
};

/// Where a piece ends up that sets off from a cell in the direction of `step`.
Slide SlideFrom(const Grid<Tile>& maze, Vec2i from, Vec2i step);

}  // namespace fb::maze
