#pragma once

#include <array>
#include <functional>

#include "engine/render/draw_list.h"
#include "playtest/player.h"
#include "playtest/stage.h"

namespace fb::playtest {

/// A world point in the running level: mostly on items, often on other colliders, sometimes anywhere.
Vec2 PointInLevel(const Player& player, Random& random);

/// Three fingers that press, wander, jump, lift and get cancelled at random.
class RandomFingers {
 public:
  /// `choosePoint` gives world points worth touching.
  RandomFingers(Stage& stage, Random& random, std::function<Vec2()> choosePoint)
      : stage_(stage), random_(random), choosePoint_(std::move(choosePoint)) {}

  /// One frame of it; some of the frames are drawn as well.
  void Step();
  void LiftAll();

 private:
  struct Finger {
    bool down = false;
    Vec2 position{0}, goal{0};
    float speed = 0;     ///< world units a frame
    int framesLeft = 0;  ///< until it next comes down or lifts
  };

  void Step(int id, Finger& finger);

  Stage& stage_;
  Random& random_;
  std::function<Vec2()> choosePoint_;
  std::array<Finger, 3> fingers_;
  DrawList list_;
};

}  // namespace fb::playtest
