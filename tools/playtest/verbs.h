#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/stage.h"

// What playtest can do. Each verb prints what it finds and says whether all was well.

namespace fb::playtest {

class Photographer;

struct Job {
  Assets& assets;
  StageOptions stage;
  std::vector<Level> levels;
  /// No levels were named.
  bool everything = true;
  /// The screens are wanted too: with everything, or by the name "screens".
  bool screens = true;

  /// Reports each level for which `work` throws, and goes on with the next.
  bool ForEachLevel(const std::function<void(const Level&)>& work) const;
};

bool Lint(const Job& job);
/// On that many seeds, counting up from the job's.
bool Solve(const Job& job, int seeds);
bool Hints(const Job& job);
/// With `film` above 0, also a small picture of each level every so many seconds.
bool Shots(const Job& job, const std::string& folder, float film);
bool Monkey(const Job& job, int frames);
bool Bench(const Job& job, bool json);
/// On each board of each level: that many walks of up to `mostMoves` random legal moves, after each of which
/// the board must still be won or winnable, and the level won. Challenges and the levels named in `mayJam`
/// are only reported.
bool Jams(const Job& job, int seeds, int mostMoves, const std::vector<std::string>& mayJam = {});

/// In each catching game, on that many seeds: the catcher is slid once to one of several places along its
/// way and let go, and the game must not win in the two minutes after.
bool Parked(const Job& job, int seeds);

// The screens' shares of those.

void ShootScreens(const Job& job, const std::string& folder, Photographer& photographer);
bool MonkeyScreens(const Job& job, int frames);

}  // namespace fb::playtest
