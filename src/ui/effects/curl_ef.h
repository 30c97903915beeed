#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Curls the corner of a page: lays the fold halfway between this object and wherever the corner has been
/// put.
class CurlEf : public Component {
 public:
  /// The turned corner, its mask and its shadow.
  Required<Object> _Front, _Mask, _GradOutter;
  Vec2 _Pos{-2.4f, -4.7f};  ///< where this object is held, in world units

  void LateUpdate() override;

  COMPONENT(CurlEf, Component, _Front, _Mask, _GradOutter, _Pos)

 private:
  void Pin();
};

}  // namespace fb
