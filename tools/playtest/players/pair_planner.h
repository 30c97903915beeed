#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "mechanics/matching/connect_rules.h"
#include "mechanics/matching/mahjong_item_manager.h"
#include "mechanics/matching/tile_connect_item_manager.h"
#include "playtest/player.h"

namespace fb::playtest {

inline int KindOf(const MahjongItemController* tile) { return tile->TileType(); }
inline int KindOf(const TileConnectItemController* tile) { return static_cast<int>(tile->itemType); }

/// Taken mahjong tiles shrink away but stay; taken connect tiles are hidden.
inline bool IsLeft(const MahjongItemController* tile) {
  return tile->State() != MahjongItemController::MahjongItemState::Clear;
}
inline bool IsLeft(const TileConnectItemController*) { return true; }

/// The tiles that are still to be taken.
template <class Tile>
std::vector<Tile*> TilesLeft(const Player& player) {
  std::vector<Tile*> left = player.All<Tile>();
  std::erase_if(left, [](const Tile* tile) { return !IsLeft(tile); });
  return left;
}

/// Searches for an order in which all the tiles can be taken in pairs, and taps them in it.
template <class Tile>
class PairPlanner {
 public:
  using Left = std::vector<Tile*>;
  using CanTake = std::function<bool(Tile& a, Tile& b, const Left& left)>;

  explicit PairPlanner(CanTake canTake) : canTake_(std::move(canTake)) {}

  /// Whether the tiles can all be taken, searching every order that matters.
  bool Solvable(const Left& left) { return Plan(left); }

  void Play(Player& player, float secondsPerPair) {
    if (!Plan(TilesLeft<Tile>(player))) throw Stuck("the board cannot be cleared");
    for (size_t i = 0; i < order_.size(); ++i) {
      player.Tap(order_[i]->object());
      player.Wait(i % 2 == 0 ? 0.15f : secondsPerPair);
    }
  }

 private:
  bool Plan(const Left& left) {
    if (left.empty()) return true;
    if (!tried_.insert(left).second) return false;
    for (const auto& [a, b] : Choices(left)) {
      Left rest = left;
      std::erase(rest, a);
      std::erase(rest, b);
      if (!Plan(rest)) continue;
      order_.insert(order_.begin(), {a, b});
      return true;
    }
    return false;
  }

  /// Taking the last two of a kind can do no harm, so then there is nothing else to try.
  std::vector<std::pair<Tile*, Tile*>> Choices(const Left& left) const {
    std::vector<std::pair<Tile*, Tile*>> pairs;
    for (auto a = left.rbegin(); a != left.rend(); ++a) {
      for (auto b = a + 1; b != left.rend(); ++b) {
        if (KindOf(*a) != KindOf(*b) || !canTake_(**a, **b, left)) continue;
        if (std::ranges::count(left, KindOf(*a), [](Tile* tile) { return KindOf(tile); }) == 2)
          return {{*a, *b}};
        pairs.emplace_back(*a, *b);
      }
    }
    return pairs;
  }

  CanTake canTake_;
  std::set<Left> tried_;
  Left order_;
};

/// Neither tile has one left above it.
inline bool MahjongRule(MahjongItemController& a, MahjongItemController& b,
                        const std::vector<MahjongItemController*>& left) {
  const auto isLeft = [&](MahjongItemController* tile) { return std::ranges::count(left, tile) > 0; };
  return std::ranges::none_of(a.GetAboveTiles(), isLeft) && std::ranges::none_of(b.GetAboveTiles(), isLeft);
}

/// A path of two turns at most joins them, on a board of that size.
inline auto ConnectRule(Vec2i size) {
  return [size](TileConnectItemController& a, TileConnectItemController& b,
                const std::vector<TileConnectItemController*>& left) {
    connect::Occupied board(size);
    for (const TileConnectItemController* tile : left) board[tile->CurPos()] = true;
    return !connect::FindPath(board, a.CurPos(), b.CurPos()).empty();
  };
}

}  // namespace fb::playtest
