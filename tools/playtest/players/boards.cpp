#include <set>

#include "mechanics/grid_boards/touch_destroy_item_manager.h"
#include "mechanics/matching/item_holder_controlller.h"
#include "mechanics/matching/mahjong_item_manager.h"
#include "mechanics/matching/memory_light_item_manager.h"
#include "mechanics/matching/tile_connect_item_manager.h"
#include "playtest/player.h"
#include "runtime/input_controller.h"

namespace fb::playtest {
namespace {

int KindOf(const MahjongItemController* tile) { return tile->TileType(); }
int KindOf(const TileConnectItemController* tile) { return static_cast<int>(tile->itemType); }

/// Searches for an order in which all the tiles can be taken in pairs, and taps them in it.
template <class Tile>
class PairPlanner {
 public:
  using Left = std::vector<Tile*>;
  using CanTake = std::function<bool(Tile& a, Tile& b, const Left& left)>;

  explicit PairPlanner(CanTake canTake) : canTake_(std::move(canTake)) {}

  void Play(Player& player, float secondsPerPair) {
    if (!Plan(player.All<Tile>())) throw Stuck("the board cannot be cleared");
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

}  // namespace

STRATEGY(Mahjong) {
  using Tile = MahjongItemController;
  const auto canTake = [](Tile& a, Tile& b, const std::vector<Tile*>& left) {
    const auto isLeft = [&](Tile* tile) { return std::ranges::count(left, tile) > 0; };
    return std::ranges::none_of(a.GetAboveTiles(), isLeft) && std::ranges::none_of(b.GetAboveTiles(), isLeft);
  };
  PairPlanner<Tile>(canTake).Play(player, 0.3f);
}

STRATEGY(TileConnect) {
  using Tile = TileConnectItemController;
  const Vec2i size = player.First<TileConnectItemManager>().tiles().size();
  const auto canTake = [size](Tile& a, Tile& b, const std::vector<Tile*>& left) {
    connect::Occupied board(size);
    for (const Tile* tile : left) board[tile->CurPos()] = true;
    return !connect::FindPath(board, a.CurPos(), b.CurPos()).empty();
  };
  PairPlanner<Tile>(canTake).Play(player, 0.55f);
}

/// Watches which lights come on, and taps them in the same order.
STRATEGY(RepeatLights) {
  const auto& board = player.First<MemoryLightItemManager>();
  const auto lit = [](const MemoryLightItemController* light) { return light->rightState->shown(); };
  while (!board.isCheck) {
    player.WaitUntil([&] { return std::ranges::none_of(board.items, lit); }, "the lights to go out");
    std::vector<const MemoryLightItemController*> seen;
    for (; board.showing(); player.Step()) {
      for (const MemoryLightItemController* light : board.items) {
        if (lit(light) && !std::ranges::count(seen, light)) seen.push_back(light);
      }
    }
    for (const MemoryLightItemController* light : seen) {
      player.Wait(0.25f);
      player.Tap(light->object());
    }
  }
}

/// Takes a tile of the kind that the tray has most of, from those whose middle shows.
STRATEGY(TripleTray) {
  const auto& tray = player.First<ItemHolderControlller>();
  const auto inTray = [&](const CollectItemController* tile) {
    return std::ranges::count(tray.held(), tile->itemId, [](const auto& held) { return held->itemId; });
  };
  for (;;) {
    std::vector<CollectItemController*> open = player.All<CollectItemController>();
    std::erase_if(
        open, [](auto* tile) { return InputController::Ins->ItemAt(Player::At(tile->object())) != tile; });
    if (open.empty()) return;
    player.Tap(std::ranges::max(open, {}, inTray)->object());
    player.WaitUntil([&] { return !tray.busy(); }, "the tray to settle");
  }
}

/// Always clears the largest group.
STRATEGY(ClearColours) {
  const auto& board = player.First<TouchDestroyItemManager>();
  const auto groupSize = [&](const TouchDestroyItemController* tile) {
    return board.GroupAt(tile->CurPos(), tile->itemType).size();
  };
  while (!board.isCheck) {
    player.Tap(std::ranges::max(player.All<TouchDestroyItemController>(), {}, groupSize)->object());
    player.WaitUntil([&] { return !board.busy(); }, "the tiles to fall");
    player.Wait(0.15f);
  }
}

}  // namespace fb::playtest
