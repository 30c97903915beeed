/*
 * Measures what levels cost: the time to load each one, to solve them all and to compute their
 * frames, and the memory that repeated loading leaves behind. Loads are timed first, then the
 * solutions as a whole, then the solutions again with each frame timed. The figures come out as a
 * table or as one JSON object.
 */
#include <chrono>
#include <fstream>

#include <unistd.h>

#include "engine/render/draw_scene.h"
#include "playtest/photographer.h"
#include "playtest/solution.h"
#include "playtest/verbs.h"
#include "runtime/game_manager.h"

namespace fb::playtest {
namespace {

class Stopwatch {
 public:
  /// Milliseconds since the last lap, or since it was made.
  double Lap() {
    const Clock::time_point now = Clock::now();
    // exchange returns the old start and sets the new one, so laps follow each other without a
    // gap.
    return std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_ = Clock::now();
};

struct Worst {
  double value = 0;
  std::string level;

  void Note(double candidate, const Level& at) {
    if (candidate > value) *this = {candidate, at.name()};
  }
};

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // The index is rounded down: of ten values, a share of 0.5 turns 4.5 into 4, the fifth smallest.
  return values.empty() ? 0 : values[static_cast<size_t>((values.size() - 1) * share)];
}

double ResidentMib() {
  double size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

/// With `frameTimes`, each frame is also turned into a draw list, and timed.
void PlayThrough(const Job& job, const Level& level, std::vector<double>* frameTimes) {
  Stage stage(job.assets, job.stage);
  Player player(stage);
  DrawList list;
  stage.StartLevel(level);
  Stopwatch watch;
  stage.beforeFrame = [&] { watch.Lap(); };  // the player's thinking is not the game's time
  stage.onFrame = [&] {
    if (!frameTimes) return;
    // Drawing comes before the lap is taken, so the time covers the frame and its draw list.
    DrawScene(stage.scene(), stage.scene().view().pixels(), list);
    frameTimes->push_back(watch.Lap());
  };
  Solution(job.assets, level).Play(player);
  stage.Wait(1);
}

}  // namespace

bool Bench(const Job& job, bool json) {
  // Loading comes first, while no file has been read or picture rasterised.
  std::vector<double> loads;
  Worst worstLoad;
  double growth = 0;
  {
    Photographer photographer;
    Stage stage(job.assets, job.stage);
    stage.StartLevel(job.levels.back());
    photographer.Rasterise(stage.scene());
    for (int round = 1; round <= 10; ++round) {
      for (const Level& level : job.levels) {
        Stopwatch watch;
        GameManager::Ins->CancelCalls();
        GameManager::Ins->Load(level.index, level.type);
        stage.Step();
        photographer.Rasterise(stage.scene());
        // Only the first round counts as load time; the other nine serve the memory figure.
        if (round == 1) worstLoad.Note(loads.emplace_back(watch.Lap()), level);
      }
      // Growth is the memory after round ten less that after round two, which leaves out what the
      // first two rounds fill once.
      if (round == 2) growth = -ResidentMib();
    }
    growth += ResidentMib();
  }

  Stopwatch watch;
  // A false result ends the bench before any figure is printed.
  if (!job.ForEachLevel([&](const Level& level) { PlayThrough(job, level, nullptr); })) return false;
  const double solveAll = watch.Lap() / 1000;

  Worst worstFrame;
  for (const Level& level : job.levels) {
    std::vector<double> frames;
    PlayThrough(job, level, &frames);
    worstFrame.Note(Percentile(frames, 0.99), level);
  }

  const std::tuple<const char*, double, std::string> figures[] = {
      {"frame_p99_ms", worstFrame.value, worstFrame.level},
      {"load_median_ms", Percentile(loads, 0.5), ""},
      {"load_worst_ms", worstLoad.value, worstLoad.level},
      {"solve_all_s", solveAll, ""},
      {"growth_mib", growth, ""}};
  // The first figure takes the brace and each later one a comma.
  const char* lead = "{";
  for (const auto& [name, value, level] : figures) {
    json ? fmt::print("{}\"{}\": {:.3f}", std::exchange(lead, ", "), name, value)
         : fmt::print("{:<16}{:>8.2f}  {}\n", name, value, level);
  }
  if (json) fmt::print("}}\n");
  return true;
}

}  // namespace fb::playtest
