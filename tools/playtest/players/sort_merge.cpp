/*
 * Solves tube sorting by a full search before the first tap, and merge dropping by a rule of thumb
 * applied to each piece. The search works on copies of the tubes, and its pours are pairs of
 * indices that the strategy turns back into taps. Dropping needs no plan: it waits for a piece,
 * aims and taps, for 200 drops at most.
 */
#include <cfloat>
#include <deque>
#include <set>

#include "mechanics/sort_merge/color_sort_item_controller.h"
#include "mechanics/sort_merge/drop_merge_item_manager.h"
#include "playtest/player.h"

namespace fb::playtest {
namespace {

using Tubes = std::vector<color_sort::Tiles>;
/// Each from one tube to another.
using Pours = std::vector<std::pair<size_t, size_t>>;

/// False if the rules forbid it.
bool Pour(color_sort::Tiles& from, color_sort::Tiles& to) {
  // Moves the whole top run or nothing: red, blue, blue poured onto a single blue leaves red and
  // three blues. An empty tube has no run, and that test has to come before back() is read.
  const int run = color_sort::TopRun(from);
  if (&from == &to || run == 0 || !color_sort::Accepts(to, from.back(), run)) return false;
  to.insert(to.end(), run, from.back());
  from.resize(from.size() - run);
  return true;
}

Pours ShortestSolution(const Tubes& start) {
  // As multisets, states that differ only in which tube holds what are equal, so just one of them
  // is searched.
  std::set<std::multiset<color_sort::Tiles>> seen;
  // Breadth first, so the first sorted state found has the fewest pours. Adding to the back of a
  // deque keeps references to its elements valid, so the front can be read while the queue grows.
  for (std::deque<std::pair<Tubes, Pours>> open{{start, {}}}; !open.empty(); open.pop_front()) {
    const auto& [tubes, pours] = open.front();
    if (std::ranges::all_of(tubes, color_sort::IsSorted)) return pours;
    for (size_t from = 0; from < tubes.size(); ++from) {
      for (size_t to = 0; to < tubes.size(); ++to) {
        Tubes next = tubes;
        if (!Pour(next[from], next[to]) || !seen.emplace(next.begin(), next.end()).second) continue;
        open.emplace_back(next, pours).second.emplace_back(from, to);
      }
    }
  }
  throw Stuck("the tubes cannot be sorted");
}

/// Over the highest piece of the held kind; failing that, small ones go left and large ones right.
float AimOf(Player& player, const DropMergeItemManager& game) {
  const int kind = game.held()->ItemId();
  // Puts each kind in the middle of its own strip: with y = 4 there are five, and kind 1 aims at
  // 1.5 / 5 = 0.3 of the way from left to right.
  const float share = (kind + 0.5f) / (game.randomStartDropItem.y + 1);
  // The lowest possible height lets the first matching piece replace this default.
  Vec2 aim{mix(game.moveLimitMin->position().x, game.moveLimitMax->position().x, share), -FLT_MAX};
  for (const DropMergeItemController* piece : player.All<DropMergeItemController>()) {
    const Vec2 at = piece->object().position();
    if (piece->IsActive() && piece->ItemId() == kind && at.y > aim.y) aim = at;
  }
  return aim.x;
}

}  // namespace

STRATEGY(WaterSort) {
  const auto items = player.All<ColorSortItemController>();
  const auto& manager = player.First<ColorSortItemManager>();
  Tubes tubes;
  // Kept in the order of `items`, because the pours refer to tubes by index.
  for (const ColorSortItemController* item : items) tubes.push_back(item->tiles());
  for (const auto& [from, to] : ShortestSolution(tubes)) {
    player.Tap(items[from]->object());
    player.Wait(0.2f);
    player.Tap(items[to]->object());
    player.WaitUntil([&] { return manager.CanSelect; }, "the end of the pour");
  }
}

STRATEGY(MergeDrop) {
  const auto& game = player.First<DropMergeItemManager>();
  for (int drops = 0; drops < 200 && !game.isCheck; ++drops) {
    // AimOf reads the held piece, so there has to be one.
    player.WaitUntil([&] { return game.held() != nullptr; }, "the next piece");
    player.Tap(Vec2(AimOf(player, game), Player::At(game.object()).y));
    player.Wait(game.waitTime + 0.1f);
  }
}

}  // namespace fb::playtest
