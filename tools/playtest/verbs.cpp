/*
 * Runs a piece of work on each level of a job, and builds on that a check of the solutions over
 * several seeds and the writing of the hint pictures. ForEachLevel turns an exception into a
 * printed line and a count, so one failing level does not stop the rest. Both verbs hand back its
 * verdict.
 */
#include "playtest/verbs.h"

#include "playtest/hint.h"
#include "playtest/solution.h"
#include "ui/ui_config.h"

namespace fb::playtest {

bool Job::ForEachLevel(const std::function<void(const Level&)>& work) const {
  int failures = 0;
  for (const Level& level : levels) {
    try {
      if (level.folder.empty()) throw Stuck("it has no folder");
      work(level);
    } catch (const std::exception& error) {
      fmt::print("{} ({}): {}\n", level.path, level.name(), error.what());
      ++failures;
    }
  }
  if (failures > 0) fmt::print("{} of {} levels failed\n", failures, levels.size());
  return failures == 0;
}

bool Solve(const Job& job, int seeds) {
  return job.ForEachLevel([&](const Level& level) {
    const Solution solution(job.assets, level);
    double longest = 0;
    // From seed 5, a count of 3 gives 5, 6 and 7. Comparing the unsigned difference keeps the
    // count right even where the seed wraps around.
    for (StageOptions options = job.stage; options.seed - job.stage.seed < unsigned(seeds); ++options.seed) {
      Stage stage(job.assets, options);
      Player player(stage);
      stage.StartLevel(level);
      // At 60 frames a second, seeds 1, 2 and 3 would wait 0, 37 and 14 frames.
      stage.Step((options.seed - 1) * 37 % Time::kFrameRate);  // no player starts on the same frame twice
      const double start = stage.scene().time().now;
      try {
        solution.Play(player);
        longest = std::max(longest, stage.scene().time().now - start);
        stage.WaitUntil([&] { return stage.IsOpen(UIConfig::Win); }, "the win popup");
      } catch (const Stuck& stuck) {
        // Leaves the loop as well, so the first seed that gets stuck ends the level.
        throw Stuck(fmt::format("seed {}: {}", options.seed, stuck.what()));
      }
    }
    fmt::print("{} ({}): won in {:.1f} s\n", level.path, level.name(), longest);
  });
}

bool Hints(const Job& job) {
  Photographer photographer;
  return job.ForEachLevel([&](const Level& level) {
    // Returning without a throw counts as success, so a challenge does not make the verb fail.
    if (level.type == GameType::Challenge) return;
    SavePng(DrawHint(job.assets, level, photographer),
            job.assets.generatedFolder() + "/" + HintFile(level.type, level.id));
  });
}

}  // namespace fb::playtest
