#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Moves and rocks its object gently to and fro, for ever. This is added to any other motion.
class Sway : public Component {
 public:
  Vec2 by{0};        ///< canvas units to either side
  float angle = 0;   ///< degrees to either side
  float period = 2;  ///< seconds
  float phase = 0;   ///< the share of a period that it starts at

  void Validate(Checker& check) const override { check.Positive(period); }

  void Animate() override {
    phase = glm::fract(phase + deltaTime() / period);
    const float swing = Direction(360 * phase).y;
    const float change = swing - std::exchange(swing_, swing);
    object().SetAnchoredPosition(object().anchoredPosition() + by * change);
    object().Rotate(angle * change);
  }

  COMPONENT(Sway, Component, by, angle, period, phase)

 private:
  float swing_ = 0;
};

}  // namespace fb
