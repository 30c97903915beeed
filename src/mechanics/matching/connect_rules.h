#pragma once

#include <vector>

#include "mechanics/common/grid.h"

/// Paths between two cells through empty ones. Each search gives the ends and corners from `a` to `b`, or
/// nothing.
namespace fb::connect {

using Occupied = Grid<bool>;
using Path = std::vector<Vec2i>;

/// With no turn, one turn and two turns.
Path CheckOne(const Occupied& board, Vec2i a, Vec2i b);
Path CheckTwo(const Occupied& board, Vec2i a, Vec2i b);
Path CheckThree(const Occupied& board, Vec2i a, Vec2i b);
/// With as few turns as can be, and two at most.
Path FindPath(const Occupied& board, Vec2i a, Vec2i b);

}  // namespace fb::connect
