#pragma once

#include "engine/physics/physics.h"

namespace fb {

/// Lets physics move the object. Every field may be changed at any time, and so may the object's
/// transform: the body is simply put there.
class Rigidbody : public Component {
 public:
  /// Unmoved by gravity and contacts, though it keeps its velocity.
  bool isKinematic = false;
  /// While off, the body stands still and neither contacts nor queries find its colliders.
  bool simulated = true;
  bool freezeRotation = false;
  float gravityScale = 1;
  float mass = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  Vec2 velocity{0};           ///< world units a second
  float angularVelocity = 0;  ///< degrees a second

  void Awake() override { physics().Add(*this); }
  void Validate(Checker& check) const override {
    check.Positive(mass);
    check.That(linearDrag >= 0 && angularDrag >= 0, "drag must not be negative");
  }

  void Halt() {
    velocity = {0, 0};
    angularVelocity = 0;
  }

  COMPONENT(Rigidbody, Component, isKinematic, simulated, freezeRotation, gravityScale, mass, linearDrag,
            angularDrag, velocity, angularVelocity)
};

}  // namespace fb
