/*
 * Plays games of reflex by reading the live scene again and again and choosing the next small move
 * from it. Each strategy gives such a move to PlayUntilSolved, directly or through TapWhenAimed or
 * Steer, and it is repeated until the item is solved, the level is lost or patience runs out. Best
 * picks a target by height or distance, and SlideTowards brings the finger to it over several
 * frames, so the aim can change on the way.
 */
#include "mechanics/arcade/auto_move_collect_item_controller.h"
#include "mechanics/arcade/build_tower_item_controller.h"
#include "mechanics/arcade/cat_item_controller.h"
#include "mechanics/arcade/catch_item_controller.h"
#include "mechanics/arcade/claw_machine_manager.h"
#include "mechanics/arcade/gold_mine_item_controller.h"
#include "mechanics/arcade/move_collect_item_controller.h"
#include "playtest/player.h"

namespace fb::playtest {
namespace {

constexpr int kPatience = 90 * 60;  ///< frames

/// Makes one move, of at least a frame, after another until the item is solved.
void PlayUntilSolved(Player& player, const BaseItemController& item, const std::function<void()>& move) {
  // Counts moves, not frames, so the limit lasts longer for moves that wait. Being solved is
  // tested first, so an item that is solved already gets no move.
  for (int moves = 0; !item.isCheck; ++moves) {
    if (moves == kPatience || player.lost()) throw Stuck("\"" + item.object().name + "\" was not solved");
    move();
  }
  // A move may leave the finger down, and a later press with it would throw.
  if (player.pressing()) player.Release();
}

/// Of the targets that are still there and that `fits`, the one of least `cost`; or none.
template <class Fits, class Cost>
const WinPosCheck* Best(Player& player, Fits fits, Cost cost) {
  std::vector<WinPosCheck*> targets = player.All<WinPosCheck>();
  std::erase_if(targets,
                [&](WinPosCheck* target) { return !target->checkCollider->present() || !fits(*target); });
  if (targets.empty()) return nullptr;
  // Of targets with equal cost, the first in tree order wins.
  return std::ranges::min(targets, {},
                          [&](WinPosCheck* target) { return cost(target->object().position()); });
}

const WinPosCheck& Nearest(Player& player, Vec2 to) {
  const WinPosCheck* nearest = Best(
      player, [](auto&) { return true; }, [&](Vec2 at) { return distance(at, to); });
  if (!nearest) throw Stuck("there is nothing left to go for");
  return *nearest;
}

/// One frame of a brisk slide of the finger.
void SlideTowards(Player& player, Vec2 to) {
  const Vec2 way = to - player.fingerPosition();
  // A way of 0.5 is covered in steps of 0.2, 0.2 and 0.1, so the finger does not overshoot.
  player.Move(player.fingerPosition() + Normalized(way) * std::min(length(way), 0.2f));
}

void TapWhenAimed(Player& player, const SwingingHookItem& game, const std::function<bool()>& aimed) {
  // While the game is busy or the aim is off, just one frame passes, so the aim is tested again in
  // the next one.
  PlayUntilSolved(player, game, [&] { !game.busy() && aimed() ? player.Tap(game.object()) : player.Step(); });
}

/// Holds the figure, anew after each failure, and slides the finger to where `aim` says.
void Steer(Player& player, const RunnerItem& runner, const std::function<Vec2()>& aim) {
  PlayUntilSolved(player, runner, [&] {
    // When a run ends with the finger still down, one move lifts it and a later one presses the
    // figure again, once it is shown. Each of these branches takes a single frame.
    if (runner.running() && player.pressing()) return SlideTowards(player, aim());
    if (player.pressing()) return player.Release();
    runner.moveTarget->shown() ? player.Press(runner.moveTarget->position()) : player.Step();
  });
}

}  // namespace

STRATEGY(BuildTower) {
  const auto& tower = player.First<BuildTowerItemController>();
  TapWhenAimed(player, tower, [&] {
    return std::abs(tower.floorHookParent->position().x - tower.setPos->position().x) < 0.15f;
  });
}

STRATEGY(GoldMine) {
  const auto& mine = player.First<GoldMineItemController>();
  TapWhenAimed(player, mine, [&] {
    return std::ranges::any_of(player.All<WinPosCheck>(), [&](const WinPosCheck* prize) {
      const Vec2 way = prize->object().position() - mine.hook->position();
      // The hook points against its own up direction, so the angle is measured from there to the
      // prize. Prizes with posId 0 do not trigger a tap.
      return prize->posId != 0 && std::abs(SignedAngle(-mine.hook->up(), way)) < 2;
    });
  });
}

STRATEGY(CatchStack) {
  const auto& catcher = player.First<CatchItemController>();
  const Vec2 grip = catcher.object().position();
  player.Press(grip);
  PlayUntilSolved(player, catcher, [&] {
    // Only the item whose posId equals the number caught so far will do, and of several the lowest
    // is the most urgent. With none in sight the finger goes back to where it first gripped.
    const WinPosCheck* next = Best(
        player, [&](auto& item) { return item.posId == catcher.count(); }, [](Vec2 at) { return at.y; });
    SlideTowards(player, {next ? next->object().position().x : grip.x, grip.y});
  });
}

STRATEGY(JumpOnEnemies) {
  const auto& cat = player.First<CatItemController>();
  const Vec2 start = cat.moveTarget->position();
  Steer(player, cat, [&] {
    const Vec2 at = cat.moveTarget->position();
    // Sideways steering waits until the figure is more than 1 above its start: from -2 it begins
    // above -1. Until then the finger keeps the figure's own x, so the figure rises straight.
    const bool clear = at.y > start.y + 1;
    return Vec2(clear ? Nearest(player, at).object().position().x : at.x, start.y + 2 * cat.jumpOffset);
  });
}

STRATEGY(CollectFalling) {
  const auto& catcher = player.First<MoveCollectItemController>();
  Steer(player, catcher, [&] {
    const Vec2 at = catcher.moveTarget->position();
    // Takes the lowest item that is not yet more than 0.5 below the figure; those further down are
    // out of reach.
    const WinPosCheck* next = Best(
        player, [&](auto& item) { return item.object().position().y > at.y - 0.5f; },
        [](Vec2 place) { return place.y; });
    if (!next) return at;
    const float x = next->object().position().x;
    // Dodges an unwanted item by going to the limit chosen by its side: at x = 1.2 the finger
    // heads for moveLimit.x, at x = -1.2 for moveLimit.y.
    return Vec2(catcher.Wants(*next) ? x : x > 0 ? catcher.moveLimit.x : catcher.moveLimit.y, at.y);
  });
}

STRATEGY(JoystickSnake) {
  const auto& snake = player.First<AutoMoveCollectItemController>();
  const Vec2 middle = snake.object().position();
  player.Press(middle);
  PlayUntilSolved(player, snake, [&] {
    const Vec2 head = snake.moveTarget->position();
    const Vec2 way = Nearest(player, head).object().position() - head;
    // Steers along one axis at a time, sideways first: a way of (0.5, -2) puts the finger at (1,
    // 0) from the middle, and (0.05, -2) puts it at (0, -1).
    player.Move(middle + Normalized(std::abs(way.x) > 0.1f ? Vec2(way.x, 0) : Vec2(0, way.y)));
  });
}

STRATEGY(ClawMachine) {
  const auto& machine = player.First<ClawMachineManager>();
  PlayUntilSolved(player, machine, [&] {
    player.Wait(0.6f);  // the heap settles
    // The knob is only pushed to the right, so toys less than 0.7 to the right of the waiting claw
    // are left out.
    const float chute = machine.claw->position().x + 0.7f;
    const WinPosCheck* toy = Best(
        player, [&](auto& prize) { return prize.posId == 0 && prize.object().position().x > chute; },
        [](Vec2 at) { return -at.y; });
    // Of those that remain, the highest is taken, as its negated height is the least cost.
    if (!toy) throw Stuck("no toy is left to grab");
    player.Press(player.At("knob"));
    player.Glide(player.fingerPosition() + Vec2(0.6f, 0));
    // The finger rests on the pushed knob meanwhile. For a toy at 1.5 it lets go once the claw has
    // passed 1.4.
    player.WaitUntil([&] { return machine.claw->position().x > toy->object().position().x - 0.1f; },
                     "the claw over a toy");
    // The tap below uses the same finger, so it has to be up by then.
    player.Release();
    player.Tap("grabButton");
    player.WaitUntil([&] { return !machine.busy(); }, "the end of the grab");
  });
}

}  // namespace fb::playtest
