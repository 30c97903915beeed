/*
 * Parses the command line, builds the job it describes and runs the one chosen verb on it. Each
 * verb is a subcommand kept in a map beside a function that takes the job and tells whether it
 * went well. Options are bound to the local variables of main, which the verbs' functions capture
 * by reference, so they see the parsed values although they are registered before parsing. The
 * exit code is 0 for success, and 1 when the verb returns false or an exception ends the run.
 */
#include "app/size_option.h"
#include "engine/window.h"
#include "playtest/verbs.h"

using namespace fb;
using namespace fb::playtest;

int main(int argc, char** argv) try {
  std::string assetFolder, shotFolder;
  std::vector<std::string> wanted;
  std::optional<Vec2i> size;
  StageOptions stage;
  int seeds = 1, frames = 2000, walks = 12, moves = 40;
  std::vector<std::string> mayJam;
  float film = 0;
  bool json = false;

  CLI::App app("The level author's tool: runs the real game without a display.", "playtest");
  app.failure_message(CLI::FailureMessage::help);
  // Exactly one verb has to be given; the lookup by front() at the end relies on it.
  app.require_subcommand(1);
  std::map<CLI::App*, std::function<bool(const Job&)>> verbs;
  // Gives back the map's key, the new subcommand, so that a verb's own options can be chained onto
  // the call.
  const auto verb = [&](const char* name, const char* description, std::function<bool(const Job&)> run) {
    return verbs.emplace(app.add_subcommand(name, description), std::move(run)).first->first;
  };

  verb("list", "One level path a line", [](const Job& job) {
    for (const Level& level : job.levels) fmt::print("{}\n", level.path);
    return true;
  });
  verb("lint", "Loads every template and reports each fault", Lint);
  verb("solve", "Wins each level by its solution", [&](const Job& job) { return Solve(job, seeds); })
      ->add_option("--seeds", seeds, "On this many seeds in a row")
      ->check(CLI::PositiveNumber);
  CLI::App* shots = verb("shots", "Pictures of each level and screen",
                         [&](const Job& job) { return Shots(job, shotFolder, film); });
  shots->add_option("DIR", shotFolder, "Where they go")->required();
  shots->add_option("--film", film, "Also a small picture every so many seconds");
  verb("hints", "Draws the hint pictures; the build does this", Hints);
  verb("monkey", "Random input on each level, then across the screens", [&](const Job& job) {
    return Monkey(job, frames);
  })->add_option("--frames", frames, "For each level, and for the screens");
  CLI::App* jams = verb("jams", "Random legal moves on each board, which must never leave it unwinnable",
                        [&](const Job& job) { return Jams(job, walks, moves, mayJam); });
  jams->add_option("--walks", walks, "On each level, each from the start on its own seed")
      ->check(CLI::PositiveNumber);
  jams->add_option("--moves", moves, "At most, in each walk")->check(CLI::PositiveNumber);
  jams->add_option("--may-jam", mayJam, "Levels that are only reported, as challenges are");
  verb("parked", "Parks each catcher and lets go: no catching game may win by itself",
       [&](const Job& job) { return Parked(job, seeds); })
      ->add_option("--seeds", seeds, "On this many seeds at each place")
      ->check(CLI::PositiveNumber);
  verb("bench", "Measures speed and memory", [&](const Job& job) {
    return Bench(job, json);
  })->add_flag("--json", json, "As one JSON object");

  // The verbs share these variables, which cannot clash because a single verb is parsed in each
  // run.
  for (const auto& [command, run] : verbs) {
    command->add_option("LEVEL", wanted,
                        "Paths such as \"Levels/Level 12\", names such as picnic, or screens; else all");
    command->add_option("--assets", assetFolder, "Another asset folder")->check(CLI::ExistingDirectory);
    command->add_option("--seed", stage.seed, "For the game's source of chance");
    AddSizeOption(*command, size, "The screen's size");
  }
  // Returns from main on a parse error or a request for help, so the code below sees complete
  // arguments.
  CLI11_PARSE(app, argc, argv);

  if (size) stage.size = FitPlaySurface(*size);
  const std::unique_ptr<Assets> assets = OpenAssets(assetFolder);
  Job job{*assets, stage, {}, wanted.empty()};
  // The erase must come first in the condition and before the lookup of names, or FindLevel would
  // be asked for a level called "screens". Given just "lint screens", everything is false, screens
  // is true and the list of levels stays empty.
  job.screens = std::erase(wanted, "screens") > 0 || job.everything;
  if (job.everything) job.levels = ReadCatalogue(*assets);
  for (const std::string& name : wanted) job.levels.push_back(FindLevel(*assets, name));
  return verbs.at(app.get_subcommands().front())(job) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print("{}\n", error.what());
  return 1;
}
