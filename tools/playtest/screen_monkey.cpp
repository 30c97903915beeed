/*
 * Runs the game with random fingers over several rounds and checks in each frame that screens,
 * popups, time and level still agree. Each round builds a new game from random settings, waits for
 * the home screen, and then mixes presses with forced losses, ad breaks and played solutions. A
 * broken rule throws Stuck from within a stage step, and MonkeyScreens catches it, prints the
 * round and stops. One random generator, seeded by the job, serves all rounds, so each round
 * depends on the draws before it.
 */
#include <set>

#include <fmt/format.h>

#include "engine/widgets/pointers.h"
#include "platform/network_state.h"
#include "playtest/monkey.h"
#include "playtest/navigator.h"
#include "playtest/solution.h"
#include "playtest/verbs.h"
#include "runtime/dynamic_data_manager.h"
#include "runtime/game_manager.h"
#include "ui/canvas_manager.h"

namespace fb::playtest {
namespace {

/// Runs of the game, each with its own progress and network.
constexpr int kRounds = 12;

// Gives the same answer for a whole round, so a round is played either online or offline
// throughout.
class FixedNetwork : public NetworkState {
 public:
  explicit FixedNetwork(bool up) : up_(up) {}
  bool IsReachable() const override { return up_; }

 private:
  bool up_;
};

/// Random fingers on the interface, while levels are won, lost and broken into at awkward moments.
class ScreenMonkey {
 public:
  ScreenMonkey(const Job& job, Random& random)
      : job_(job), random_(random), levels_(ReadCatalogue(job.assets)), stage_(job.assets, RandomInstall()) {}

  /// Adds the screens that it came across to `seen`.
  void Run(int frames, std::set<std::string>& seen) {
    stage_.Step();
    go_.WaitFor(UIConfig::Home);
    // Set only once the home screen is up, so the frames of the start are not judged.
    stage_.onFrame = [this] { CheckScreens(); };
    for (int frame = 0; frame < frames; ++frame) {
      fingers_.Step();
      if (GameManager::Ins->playing() && !go_.InAd()) Meddle();
    }
    // The way back is walked by the navigator, which should not have random fingers down beside
    // its own.
    fingers_.LiftAll();
    go_.ReturnToLevelSelect();
    // Counts the screens that were loaded, whether or not they are open now.
    for (const auto& [name, screen] : CanvasManager::Ins->loaded()) seen.insert(name);
  }

 private:
  StageOptions RandomInstall() {
    // Runs while the constructor is still setting up stage_, so it may use only the job and the
    // random generator.
    StageOptions options = job_.stage;
    options.seed = random_.Int(0, INT32_MAX);
    options.prepare = [this](Platform& platform) {
      platform.network = std::make_unique<FixedNetwork>(random_.Chance(0.5f));
      platform.store->SetInt(DynamicDataManager::TopLevelPrefString, random_.Int(0, 16));
      platform.store->SetInt(DynamicDataManager::NumSkipPrefString, random_.Int(0, 5));
    };
    return options;
  }

  Vec2 ChoosePoint() {
    std::vector<Object*> widgets = stage_.scene().root().Subtree();
    // Keeps what a finger could press now: active, with a press handler, and reachable. One time
    // in ten the point ignores widgets, so bare places are pressed too.
    std::erase_if(
        widgets, [this](Object* o) { return !o->active() || !o->Get<PressHandler>() || !go_.Reachable(*o); });
    if (widgets.empty() || random_.Chance(0.1f)) return random_.PointIn(kPlayArea);
    const Object& widget = *random_.Pick(widgets);
    return widget.ToWorld(random_.PointIn(widget.rect()));
  }

  void Meddle() {
    // Asked in each frame of play, so a loss comes about once in 500 frames. It may strike under
    // an open popup; the ad break and the win below may not.
    if (random_.Chance(0.002f)) return GameManager::Ins->OnLose();
    if (AnyPopupOpen()) return;
    if (random_.Chance(0.003f)) return CanvasManager::Ins->OpenUI(UIConfig::AdBreak);
    if (random_.Chance(0.006f)) Win();
  }

  void Win() {
    fingers_.LiftAll();
    stage_.Step(5);
    GameManager& game = *GameManager::Ins;
    // Lifting the fingers and the five frames may have opened a popup, begun an ad or ended the
    // level, so the state is tested again.
    if (AnyPopupOpen() || go_.InAd() || !game.playing()) return;
    // A solution starts from an untouched level, and the random fingers have already changed this
    // one.
    game.OnReplay();
    stage_.Step();
    const auto running = [&](const Level& level) {
      return level.type == game.CurGameType() && level.index == game.CurLevelIndex();
    };
    Solution(job_.assets, *std::ranges::find_if(levels_, running)).Play(player_);
  }

  bool AnyPopupOpen() const {
    return std::ranges::any_of(CanvasManager::Ins->loaded(), [](const auto& entry) {
      return entry.second->UILayer == UILayer::Popup && entry.second->active();
    });
  }

  void CheckScreens() {
    // Only an open popup may stop or change the pace of time.
    if (stage_.scene().time().scale != 1 && !AnyPopupOpen()) throw Stuck("time has been left stopped");
    const auto showing = [](const auto& entry) {
      return entry.second->UILayer == UILayer::Menu && entry.second->active();
    };
    // No active menu screen is as wrong as two.
    if (std::ranges::count_if(CanvasManager::Ins->loaded(), showing) != 1) {
      throw Stuck("there is not exactly one screen under the popups");
    }
    // The gameplay panel must be open exactly when a level exists; either one alone is an error.
    if (stage_.IsOpen(UIConfig::Gameplay) != (GameManager::Ins->level() != nullptr)) {
      throw Stuck("the level and its panel have parted");
    }
  }

  // The order of these members matters, as they are initialised from top to bottom: stage_ draws
  // its options from job_ and random_, and the player, navigator and fingers each build on those
  // above them.
  const Job& job_;
  Random& random_;
  std::vector<Level> levels_;
  Stage stage_;
  Player player_{stage_};
  Navigator go_{player_};
  RandomFingers fingers_{stage_, random_, [this] { return ChoosePoint(); }};
};

}  // namespace

bool MonkeyScreens(const Job& job, int frames) {
  Random random(job.stage.seed);
  std::set<std::string> seen;
  for (int round = 1; round <= kRounds; ++round) {
    try {
      // A temporary, so its stage is gone before the next round builds another. The names in
      // `seen` outlive it and add up over the rounds.
      ScreenMonkey(job, random).Run(frames, seen);
    } catch (const Stuck& stuck) {
      fmt::print("the screens, round {}: {}\n", round, stuck.what());
      return false;
    }
  }
  fmt::print("{} rounds of {} frames across {} screens found nothing\n", kRounds, frames, seen.size());
  return true;
}

}  // namespace fb::playtest
