// The parked check: in each catching game the catcher is slid once to a place and let go, and the game must
// not then win by itself. A catcher left standing anywhere, under the rain or beside it, has not played.

#include <cfloat>

#include <fmt/format.h>

#include "mechanics/arcade/catch_item_controller.h"
#include "mechanics/arcade/move_collect_item_controller.h"
#include "playtest/navigator.h"
#include "playtest/solution.h"
#include "playtest/verbs.h"
#include "runtime/game_manager.h"
#include "runtime/win_positions/moving_positions.h"
#include "ui/ui_config.h"

namespace fb::playtest {
namespace {

/// Seconds of play with the hands off.
constexpr double kHandsOff = 120;
/// Places along the catcher's way, from one end of where things come down to the other.
constexpr int kSpots = 7;

/// A catcher that shows and is not yet solved: what the finger slides, along which axis, and over which
/// stretch of it (world units) there is something to catch.
struct Catcher {
  BaseItemController* item = nullptr;
  Object* body = nullptr;
  MoveWay way = MoveWay::X;
  Vec2 stretch{0};
};

std::optional<Catcher> CatcherShown(const Player& player) {
  for (CatchItemController* stack : player.All<CatchItemController>()) {
    if (stack->isCheck) continue;
    // It has no bounds of its own: it is parked over where its things fall, and a little beyond.
    Vec2 stretch{FLT_MAX, -FLT_MAX};
    for (const DropWinPosCheck* falling : player.All<DropWinPosCheck>()) {
      const Vec2 span = stack->moveWay == MoveWay::X ? falling->xBorder : falling->yBorder;
      stretch = {std::min(stretch.x, span.x), std::max(stretch.y, span.y)};
    }
    if (stretch.x > stretch.y) continue;
    return Catcher{stack, &stack->object(), stack->moveWay, stretch + Vec2(-0.5f, 0.5f)};
  }
  for (MoveCollectItemController* runner : player.All<MoveCollectItemController>()) {
    if (!runner->isCheck) return Catcher{runner, &*runner->moveTarget, runner->moveWay, runner->moveLimit};
  }
  return std::nullopt;
}

bool HasCatcher(const Player& player) {
  return !player.level().GetAll<CatchItemController>().empty() ||
         !player.level().GetAll<MoveCollectItemController>().empty();
}

/// Plays the level's solution until that hand-over, unless a catcher shows already.
void ComeToCatcher(const Solution& solution, Player& player, int handOver) {
  if (handOver > 0 || !CatcherShown(player)) solution.PlayUntilHandOver(player, handOver);
}

/// Presses on the catcher, slides it until it stands at `spot` along its axis, and lets go.
void Park(Player& player, const Catcher& catcher, float spot) {
  const Vec2 grip = Player::At(*catcher.body);
  Vec2 to = grip;
  Along(to, catcher.way) += spot - Along(catcher.body->position(), catcher.way);
  player.Press(grip);
  player.Glide(to);
  player.Wait(0.2f);
  player.Release();
}

/// Lets the game run with the hands off, only waving away the ad breaks. Whether the catcher was solved.
bool WinsByItself(Player& player, const Catcher& catcher) {
  Stage& stage = player.stage();
  Navigator navigator(player);
  const double end = stage.scene().time().now + kHandsOff;
  const double giveUp = stage.scene().time().realNow + 4 * kHandsOff;
  while (stage.scene().time().now < end && stage.scene().time().realNow < giveUp) {
    if (catcher.item->isCheck) return true;
    if (!GameManager::Ins->playing()) return false;
    if (navigator.InAd()) {
      navigator.Click(player.Find("ad-close"));
    } else if (stage.IsOpen(UIConfig::AdBreak)) {
      navigator.Click(UIConfig::AdBreak, "no");
    } else {
      player.Step();
    }
  }
  return catcher.item->isCheck;
}

/// Each catcher of the level, by its name, with the hand-over that reaches it.
std::vector<std::pair<std::string, int>> CatchersOf(const Job& job, const Level& level,
                                                    const Solution& solution) {
  std::vector<std::pair<std::string, int>> found;
  for (int handOver = 0; handOver < std::max(1, solution.handOvers()); ++handOver) {
    Stage stage(job.assets, job.stage);
    Player player(stage);
    stage.StartLevel(level);
    if (!HasCatcher(player)) return found;
    try {
      ComeToCatcher(solution, player, handOver);
    } catch (const Stuck&) {
    }
    const std::optional<Catcher> catcher = CatcherShown(player);
    if (!catcher) continue;
    const std::string& name = catcher->item->object().name;
    if (std::ranges::none_of(found, [&](const auto& each) { return each.first == name; }))
      found.emplace_back(name, handOver);
  }
  return found;
}

}  // namespace

bool Parked(const Job& job, int seeds) {
  int failed = 0;
  for (const Level& level : job.levels) {
    if (level.folder.empty()) continue;
    const Solution solution(job.assets, level);
    const std::vector<std::pair<std::string, int>> catchers = CatchersOf(job, level, solution);
    if (catchers.empty() && !job.everything)
      fmt::print("{} ({}): has no catcher\n", level.path, level.name());
    for (const auto& [name, handOver] : catchers) {
      std::vector<std::string> wins;
      int tries = 0;
      try {
        for (int spot = 0; spot < kSpots; ++spot) {
          for (int seed = 0; seed < seeds; ++seed) {
            StageOptions options = job.stage;
            options.seed += seed;
            Stage stage(job.assets, options);
            Player player(stage);
            stage.StartLevel(level);
            ComeToCatcher(solution, player, handOver);
            const std::optional<Catcher> catcher = CatcherShown(player);
            if (!catcher || catcher->item->object().name != name) throw Stuck(name + " does not show");
            const float at = mix(catcher->stretch.x, catcher->stretch.y, spot / (kSpots - 1.f));
            Park(player, *catcher, at);
            ++tries;
            if (WinsByItself(player, *catcher))
              wins.push_back(fmt::format("at {:.2f} on seed {}", at, options.seed));
          }
        }
      } catch (const std::exception& error) {
        wins.push_back(fmt::format("the check broke off: {}", error.what()));
      }
      fmt::print("{} ({}), {}: parked {} times, won by itself {}\n", level.path, level.name(), name, tries,
                 wins.size());
      for (const std::string& win : wins) fmt::print("  {}\n", win);
      if (!wins.empty()) ++failed;
    }
  }
  if (failed > 0) fmt::print("{} catchers won with the hands off\n", failed);
  return failed == 0;
}

}  // namespace fb::playtest
