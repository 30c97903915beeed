/*
 * Plays games in which the right moment or plain luck decides. Games of chance are tapped again
 * and again through TryUntilSolved, with a wait for each outcome, while the shell game and the
 * slicing watch for a state or a position and tap then.
 */
#include "engine/slicing/sliceable.h"
#include "mechanics/timing/slice_item_controller.h"
#include "mechanics/timing/slot_machine_item_controller.h"
#include "mechanics/timing/swap_cup_item_manager.h"
#include "mechanics/timing/touch_play_animation_controller.h"
#include "playtest/player.h"

namespace fb::playtest {
namespace {

/// Taps an item of chance, and waits for what comes of it, until it is solved.
void TryUntilSolved(Player& player, const BaseItemController& item, const std::function<bool()>& ready) {
  for (int tries = 0; tries < 60 && !item.isCheck; ++tries) {
    player.Tap(item.object());
    // The tap has already taken at least two frames, for its press and its release, so the item
    // can react before `ready` is first asked.
    player.WaitUntil(ready, "the outcome of a tap");
  }
}

}  // namespace

STRATEGY(SlotMachine) {
  const auto& machine = player.First<SlotMachineItemController>();
  TryUntilSolved(player, machine, [&] { return !machine.spinning(); });
}

STRATEGY(RandomAnimation) {
  const auto& item = player.First<TouchPlayAnimationController>();
  TryUntilSolved(player, item, [&] { return item.Get<Collider>()->enabled(); });
}

STRATEGY(ShellGame) {
  const auto& game = player.First<SwapCupItemManager>();
  // The start has to be seen first: before it nothing is shuffling either, and the next wait would
  // end at once.
  player.WaitUntil([&] { return game.shuffling(); }, "the shuffle");
  player.WaitUntil([&] { return !game.shuffling(); }, "the end of the shuffle");
  player.Tap(game.cups[0]->object());
}

/// Cuts even pieces, with a knife that travels to the right.
STRATEGY(Slice) {
  const auto& item = player.First<SliceItemController>();
  const Object& whole = player.First<Sliceable>().object();
  const Rect span = whole.rect();
  // Both ends are fixed before the first cut, so the later cuts do not depend on what the slicing
  // does to the object.
  const float left = whole.ToWorld(span.min()).x, right = whole.ToWorld(span.max()).x;
  for (int cut = 1; cut <= item.numNeed; ++cut) {
    // With ends at -2 and 2 and three cuts, these fall at -1, 0 and 1 and make four even pieces.
    // They go from left to right, as the knife does.
    const float x = mix(left, right, cut / (item.numNeed + 1.f));
    player.WaitUntil([&] { return item.sliceItem->position().x >= x; }, "the knife");
    player.Tap(Vec2(x, whole.position().y));
  }
}

}  // namespace fb::playtest
