#pragma once

#include <vector>

#include "engine/math.h"

namespace fb {

/// Where the cells of a board lie, as anchored positions.
struct CanvasGrid {
  Vec2 start;   ///< of cell (0, 0)
  Vec2 offset;  ///< from one cell to the next

  Vec2 PositionOf(Vec2 cell) const { return start + offset * cell; }
  /// The nearest cell, which may lie off the board; halves go to the even one.
  Vec2i CellAt(Vec2 position) const {
    const Vec2 cell = (position - start) / offset;
    return {RoundToInt(cell.x), RoundToInt(cell.y)};
  }
};

/// What stands on each cell of a board, row after row.
template <class T>
class Grid {
 public:
  Grid() = default;
  explicit Grid(Vec2i size, const T& value = {}) : size_(size), cells_(size.x * size.y, value) {}
  Grid(Vec2i size, std::vector<T> cells) : size_(size), cells_(std::move(cells)) {}

  Vec2i size() const { return size_; }
  bool Contains(Vec2i cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y;
  }
  /// The cell must be on the board.
  decltype(auto) operator[](Vec2i cell) { return cells_.at(cell.x + cell.y * size_.x); }
  decltype(auto) operator[](Vec2i cell) const { return cells_.at(cell.x + cell.y * size_.x); }
  const std::vector<T>& values() const { return cells_; }

  /// Every cell, in the order of storage.
  std::vector<Vec2i> Cells() const {
    std::vector<Vec2i> all;
    for (int i = 0; i < size_.x * size_.y; ++i) all.emplace_back(i % size_.x, i / size_.x);
    return all;
  }

 private:
  Vec2i size_{0};
  std::vector<T> cells_;
};

}  // namespace fb
