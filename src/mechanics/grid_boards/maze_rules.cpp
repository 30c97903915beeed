#include "mechanics/grid_boards/maze_rules.h"

namespace fb::maze {

Slide SlideFrom(const Grid<Tile>& maze, Vec2i from, Vec2i step) {
  Vec2i last = from;
  while (maze.Contains(last + step) && maze[last + step] == Tile::Empty) last += step;
  const Vec2i stop = last + step, beyond = stop + step;
  if (!maze.Contains(stop)) return {last, Tile::Empty};

  // A box goes only where there is room for it: onto the ice, or down a hole. Another box stops it as a rock
  // would.
  const bool pushes = maze[stop] == Tile::Box && last == from && maze.Contains(beyond) &&
                      (maze[beyond] == Tile::Empty || maze[beyond] == Tile::Hole);
  return pushes || maze[stop] == Tile::Hole ? Slide{stop, maze[stop]} : Slide{last, Tile::Empty};
}

}  // namespace fb::maze
