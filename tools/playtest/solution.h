#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "playtest/player.h"

namespace fb::playtest {

/// A level's solution.yaml; docs/levels.md lists the steps.
class Solution {
 public:
  /// Marks among the steps that shape the hint picture and do not touch the game.
  struct HintMarks {
    Callback
        panel;  ///< the gestures from here on go on a picture of the scene as it is now; also comes first
    Callback endHint;  ///< leave out the gestures from here until the next panel
  };

  /// Throws a Fault.
  Solution(Assets& assets, const Level& level);

  /// A line for the hint picture, where gestures alone do not tell.
  const std::string& rule() const { return rule_; }
  /// How many gestures a panel of the hint shows at most.
  int mostMarks() const { return mostMarks_; }

  /// Plays the level, which must be running, until it is won. Throws Stuck, saying at which step.
  void Play(Player& player, const HintMarks& marks = {}) const;
  /// How many `play:` steps hand over to a strategy.
  int handOvers() const { return static_cast<int>(std::ranges::count_if(steps_, &Step::handsOver)); }
  /// Plays the steps before that hand-over to a strategy (counting from 0), which bring a board that comes
  /// later into view; does nothing in a solution without so many. Throws Stuck, as Play does.
  void PlayUntilHandOver(Player& player, int which = 0) const;
  /// Plays on from the step after that hand-over, for a board that was finished some other way; does
  /// nothing in a solution without so many. Throws Stuck, as Play does.
  void PlayAfterHandOver(Player& player, int which = 0) const;
  /// Follows it for so many frames at most, to states that chance would hardly reach. It may break off
  /// anywhere, with a finger down; getting stuck is no failure.
  void PlayPart(Player& player, int frames) const;

 private:
  struct Step {
    std::string where;  ///< file and line
    std::function<void(Player&, const HintMarks&)> run;
    bool handsOver = false;  ///< a `play:` step
  };

  std::optional<size_t> HandOver(int which) const;
  void Run(Player& player, const HintMarks& marks, size_t first, size_t end, bool fromTheStart) const;

  std::vector<Step> steps_;
  std::string rule_;
  int mostMarks_ = 14;
};

}  // namespace fb::playtest
