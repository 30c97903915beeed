/*
 * Looks for a path of straight lines between two cells, with as few turns as will do, up to two.
 * Each longer search builds on the simpler one, and an empty path means none was found.
 */
#include "mechanics/matching/connect_rules.h"

namespace fb::connect {

Path CheckOne(const Occupied& board, Vec2i a, Vec2i b) {
  if (a.x != b.x && a.y != b.y) return {};
  const Vec2i step = glm::sign(b - a);
  // Both ends are left out, as their cells may be occupied.
  for (Vec2i cell = a + step; cell != b; cell += step) {
    if (board[cell]) return {};
  }
  return {a, b};
}

Path CheckTwo(const Occupied& board, Vec2i a, Vec2i b) {
  for (Vec2i corner : {Vec2i(a.x, b.y), Vec2i(b.x, a.y)}) {
    if (!board[corner] && !CheckOne(board, a, corner).empty() && !CheckOne(board, b, corner).empty()) {
      return {a, corner, b};
    }
  }
  return {};
}

Path CheckThree(const Occupied& board, Vec2i a, Vec2i b) {
  for (Vec2i step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
    for (Vec2i cell = a + step; board.Contains(cell) && !board[cell]; cell += step) {
      // In line with b, one turn would do, which CheckTwo has already ruled out in FindPath.
      if (step.x != 0 ? cell.x == b.x : cell.y == b.y) continue;
      if (Path rest = CheckTwo(board, cell, b); !rest.empty()) return {a, rest[0], rest[1], b};
    }
  }
  return {};
}

Path FindPath(const Occupied& board, Vec2i a, Vec2i b) {
  for (const auto search : {CheckOne, CheckTwo, CheckThree}) {
    if (Path path = search(board, a, b); !path.empty()) return path;
  }
  return {};
}

}  // namespace fb::connect
