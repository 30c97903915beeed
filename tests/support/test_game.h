#pragma once

#include <string>

#include <gmock/gmock.h>

#include "playtest/player.h"

namespace fb {

using playtest::Player;
using playtest::Stage;
using playtest::StageOptions;

/// The shipped assets, shared by all tests.
Assets& ShippedAssets();

/// From canvas units to the world units that a Player takes.
inline Vec2 Canvas(float x, float y) { return Vec2(x, y) / kCanvasPerWorld; }

MATCHER_P2(IsNear, point, tolerance, "") { return distance(arg, Vec2(point)) <= tolerance; }
inline auto IsAt(Vec2 point) { return IsNear(point, 1e-3f); }

/// The faults that loading this template would report, one a line.
std::string FaultsIn(const std::string& yaml);
/// The names of the sound effects that are playing now.
std::vector<std::string> SoundsPlaying();

/// A test that runs the real game, with a `player` to touch it.
class GameTest : public testing::Test {
 protected:
  /// Each replaces a piece of text by another.
  using Edits = std::vector<std::pair<std::string, std::string>>;

  /// Starts the game anew.
  Player& Launch(const StageOptions& options = {});
  /// The same, on assets that must last until Quit.
  Player& Launch(Assets& assets, const StageOptions& options);
  /// The same, with changes to main.yaml.
  Player& LaunchEdited(const Edits& edits, const StageOptions& options = {});
  /// Ends the game before the test does.
  void Quit() { stage_.reset(); }
  /// Goes into a shipped level, by its name: "picnic".
  Player& PlayLevel(const std::string& name, const StageOptions& options = {});
  /// Goes into a level that is written in the test.
  Player& PlayScene(const std::string& yaml, const StageOptions& options = {});

  Stage& stage() { return *stage_; }

 private:
  std::unique_ptr<Assets> ownAssets_;
  std::optional<Stage> stage_;
  std::optional<Player> player_;
};

}  // namespace fb

namespace glm {

inline void PrintTo(const vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const ivec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }

}  // namespace glm
