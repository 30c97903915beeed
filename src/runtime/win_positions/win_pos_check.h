#pragma once

#include "engine/physics/collider.h"

namespace fb {

/// The shape of an area that code sizes.
enum class ColliderType { Box, Circle };

/// A place or target in a level: a slot to reach, a spot to rub, a thing to hit. Mechanics find it through
/// its collider and tell it that it was reached; each kind answers in its own way.
class WinPosCheck : public Component {
 public:
  /// What a mechanic compares with its item's id.
  int posId = 0;
  /// Unless set, the object's own. A kind that accepts nothing more switches it off.
  Ref<Collider> checkCollider;

  int PosId() const { return posId; }

  virtual void Setup() { SetAccepting(true); }
  virtual void AddStep() {}
  virtual void RemoveStep() {}

  void OnLoaded() override {
    if (!checkCollider) checkCollider = Get<Collider>();
  }
  void Validate(Checker& check) const override { check.Set(checkCollider); }

  COMPONENT(WinPosCheck, Component, posId, checkCollider)

 protected:
  void SetAccepting(bool accepting) { checkCollider->SetEnabled(accepting); }
};

}  // namespace fb
