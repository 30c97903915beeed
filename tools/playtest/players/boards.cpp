/*
 * Plays board games in which each tap changes what can be tapped next. The two pairing games plan
 * all their taps before the first one, while the others read the board again after each tap or
 * round. Between taps they wait for the board to settle, because a reading taken in the middle of
 * a change would mislead the next choice.
 */
#include "mechanics/grid_boards/touch_destroy_item_manager.h"
#include "mechanics/matching/item_holder_controlller.h"
#include "mechanics/matching/mahjong_item_manager.h"
#include "mechanics/matching/memory_light_item_manager.h"
#include "mechanics/matching/tile_connect_item_manager.h"
#include "playtest/player.h"
#include "playtest/players/pair_planner.h"
#include "runtime/input_controller.h"

namespace fb::playtest {

STRATEGY(Mahjong) { PairPlanner<MahjongItemController>(MahjongRule).Play(player, 0.3f); }

STRATEGY(TileConnect) {
  // The path rule needs the size of the whole grid, which the tiles that are left do not tell.
  const Vec2i size = player.First<TileConnectItemManager>().tiles().size();
  PairPlanner<TileConnectItemController>(ConnectRule(size)).Play(player, 0.55f);
}

/// Watches which lights come on, and taps them in the same order.
STRATEGY(RepeatLights) {
  const auto& board = player.First<MemoryLightItemManager>();
  const auto lit = [](const MemoryLightItemController* light) { return light->rightState->shown(); };
  while (!board.isCheck) {
    // A light still on from before would otherwise be taken for the first of the new show.
    player.WaitUntil([&] { return std::ranges::none_of(board.items, lit); }, "the lights to go out");
    std::vector<const MemoryLightItemController*> seen;
    for (int frames = 0; board.showing(); player.Step()) {
      if (++frames > 60 * Time::kFrameRate) throw Stuck("the show never ends");
      for (const MemoryLightItemController* light : board.items) {
        // A light stays on for many frames but is noted once, when it is first seen lit. Lights
        // that come on in the same frame keep the board's order.
        if (lit(light) && !std::ranges::count(seen, light)) seen.push_back(light);
      }
    }
    if (seen.empty()) {  // the show was over before it was watched: a tap goes on or starts it over
      player.Tap(board.items.front()->object());
      player.Wait(0.3f);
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
    // With two tiles of kind 3 and one of kind 5 in the tray, an open tile of kind 3 scores 2 and
    // is preferred.
    return std::ranges::count(tray.held(), tile->itemId, [](const auto& held) { return held->itemId; });
  };
  for (;;) {
    std::vector<CollectItemController*> open = player.All<CollectItemController>();
    // If the middle of a tile belongs to another item, a tap there would not reach the tile, so it
    // is dropped.
    std::erase_if(
        open, [](auto* tile) { return InputController::Ins->ItemAt(Player::At(tile->object())) != tile; });
    if (open.empty()) return;
    // When no open tile matches the tray, all score 0 and the first in tree order is taken.
    player.Tap(std::ranges::max(open, {}, inTray)->object());
    player.WaitUntil([&] { return !tray.busy(); }, "the tray to settle");
  }
}

/// Always clears the largest group.
STRATEGY(ClearColours) {
  const auto& board = player.First<TouchDestroyItemManager>();
  const auto groupSize = [&](const TouchDestroyItemController* tile) {
    // Measured from the tile's own cell and kind, so tiles of one group score the same and any of
    // them will do.
    return board.GroupAt(tile->CurPos(), tile->itemType).size();
  };
  while (!board.isCheck) {
    const std::vector<TouchDestroyItemController*> left = player.All<TouchDestroyItemController>();
    if (left.empty()) throw Stuck("no tile shows, yet the board is not cleared");
    const TouchDestroyItemController& largest = *std::ranges::max(left, {}, groupSize);
    player.Tap(largest.object());
    player.WaitUntil([&] { return !board.busy(); }, "the tiles to fall");
    player.Wait(0.15f);
    // The count has to change with each tap; otherwise the same group would be chosen again
    // without end.
    if (player.All<TouchDestroyItemController>().size() == left.size())
      throw Stuck("a tap on \"" + largest.object().name + "\" cleared nothing");
  }
}

}  // namespace fb::playtest
