/*
 * Passes a component's events on to hooks that a test may fill, so that tests can watch or disturb
 * a scene without types of their own. A hook left empty does nothing.
 */
#pragma once

#include "engine/physics/collider.h"

namespace fb {

/// Runs whatever a test hangs on its hooks.
class Probe : public Component {
 public:
  Callback start, early, update, late, enable, disable, destroy;
  std::function<void(Collider&)> enter, exit;
  // With `many`, lets a test see where references point after a copy.
  Ref<Object> one;
  std::vector<Ref<Probe>> many;
  // COMPONENT names `listed` but not `unlisted`, so a copy takes over the first and starts the
  // second at 0.
  int listed = 0, unlisted = 0;

  void Start() override { Call(start); }
  void EarlyUpdate() override { Call(early); }
  void Update() override { Call(update); }
  void LateUpdate() override { Call(late); }
  void OnEnable() override { Call(enable); }
  void OnDisable() override { Call(disable); }
  void OnDestroy() override { Call(destroy); }
  void OnCollisionEnter(Collider& other) override { Call(enter, other); }
  void OnCollisionExit(Collider& other) override { Call(exit, other); }

  COMPONENT(Probe, Component, one, many, listed)
};

inline Probe& AddProbe(Object& parent, const std::string& name = "probe") {
  return parent.AddChild(name).Add<Probe>();
}

}  // namespace fb
