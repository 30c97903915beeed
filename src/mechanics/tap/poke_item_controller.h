#pragma once

#include <cmath>

#include "mechanics/common/tapped_item.h"

namespace fb {

/// A touch on something that only looks alive: it hops, or squashes, and makes its sound. It is a decoy
/// that gives way to any real item under the finger, never starts the clock and never counts as solved.
/// The motion is added to whatever else moves the target, so a clip, a sway or a level's own tween goes on.
class PokeItemController : public TappedItem {
 public:
  Ref<Object> target;  ///< else the own object
  float height = 36;   ///< canvas units of the parent's space, at the top of the hop
  /// How far it stretches up (and thins) at the top; below 0 it squashes down and widens instead.
  float squash = 0.06f;
  float time = 0.5f;  ///< seconds
  /// Also answers a touch on it that another item takes, as riders on that item do.
  bool withItems = false;

  PokeItemController() { isFake = true; }

  bool GivesWay() const override { return true; }
  void OnStartTouchItem(Vec2 pos) override;
  void OnTouchGivenAway() override;
  /// A decoy's release asks nothing.
  void OnEndTouchItem() override {}
  void Validate(Checker& check) const override {
    check.Positive(time);
    check.That(std::abs(squash) < 1, squash, "must lie between -1 and 1");
  }

  COMPONENT(PokeItemController, TappedItem, target, height, squash, time, withItems)

 private:
  void Hop();
  void Apply(float lift, Vec2 stretch);

  HeldTween hop_;
  float lift_ = 0;   ///< what this has added to the target's position, upwards
  Vec2 stretch_{1};  ///< and the factor it has put on its scale
};

}  // namespace fb
