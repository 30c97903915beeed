#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/random.h"

/// Tiles are known here by their index in the layout.
namespace fb::mahjong {

struct Place {
  int layer;
  Vec2 position;  ///< in tiles
};
/// Bottom layer first.
using Layout = std::vector<Place>;
using Pairs = std::vector<std::pair<int, int>>;

/// The overlapping tiles of higher layers, lowest first, and of lower layers, highest first.
std::vector<int> GetAboveTile(const Layout& layout, int tile);
std::vector<int> GetUnderTile(const Layout& layout, int tile);

/// All the tiles in pairs, in an order in which they can be taken. A deal that is left with one lone free
/// tile is tried again; none if that keeps happening.
std::optional<Pairs> Deal(const Layout& layout, Random& random);

}  // namespace fb::mahjong
