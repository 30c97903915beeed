#pragma once

#include "engine/physics/rigidbody.h"

namespace fb {

/// Ties the object's Rigidbody to another, or to the world. It holds while it and both bodies are active
/// and simulated; the points it ties are fixed when it first takes hold.
class Joint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vec2 anchor{0};  ///< in the object's own space

  void Awake() override { physics().Add(*this); }
  void Validate(Checker& check) const override {
    check.Has<Rigidbody>(object());
    check.That(!connectedBody || connectedBody != Get<Rigidbody>(), connectedBody, "must be another body");
  }

  COMPONENT(Joint, Component, connectedBody, anchor)
};

/// Both bodies turn about the anchor.
class HingeJoint : public Joint {
 public:
  /// The least and greatest turn from the starting pose, in degrees.
  std::optional<Vec2> limits;

  COMPONENT(HingeJoint, Joint, limits)
};

/// Keeps two anchors as far apart as they start.
class DistanceJoint : public Joint {
 public:
  Vec2 connectedAnchor{0};       ///< in the other body's space; without one, canvas units from the origin
  bool maxDistanceOnly = false;  ///< a rope rather than a rod
  float frequency = 0;           ///< of a spring, in hertz; 0 is rigid
  float dampingRatio = 0.7f;

  COMPONENT(DistanceJoint, Joint, connectedAnchor, maxDistanceOnly, frequency, dampingRatio)
};

}  // namespace fb
