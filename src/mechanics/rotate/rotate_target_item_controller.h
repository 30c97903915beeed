#pragma once

#include "engine/particles/particle_system.h"
#include "mechanics/rotate/turning_item.h"

namespace fb {

/// A crank that points at the finger. Solved for good once it has been wound far enough.
class RotateTargetItemController : public TurningItem {
 public:
  /// The way that unwinds it: with Clockwise, counter-clockwise turns count up.
  enum class RotateWay { Clockwise, CounterClockwise };

  float targetRotate = 0;  ///< degrees in all
  RotateWay rotateWay = RotateWay::Clockwise;
  Required<ParticleSystem> effectParticle;  ///< thins out as the crank is wound
  float startParticleNum = 0;               ///< particles for each degree still to go

  void OnDragItem(Vec2 pos) override;
  void Validate(Checker& check) const override { check.Positive(targetRotate); }

  COMPONENT(RotateTargetItemController, TurningItem, targetRotate, rotateWay, effectParticle,
            startParticleNum)

 private:
  float curRotate = 0;
};

}  // namespace fb
