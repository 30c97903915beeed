#pragma once

#include "engine/render/raw_image.h"

namespace fb {

/// Moves a repeating picture along for as long as it is enabled.
class AutoScrollRawImageEffect : public Component {
 public:
  Required<RawImage> target;
  float moveTime = 1;  ///< seconds
  int loopTime = Tween::kForever;
  Rect startRect, endRect;  ///< in whole pictures

  void Validate(Checker& check) const override { check.Positive(moveTime); }
  void OnEnable() override;
  void OnDisable() override { scrollTween.Kill(); }

  COMPONENT(AutoScrollRawImageEffect, Component, target, moveTime, loopTime, startRect, endRect)

 private:
  HeldTween scrollTween;
};

/// Shows half the width of a picture, and moves it along once a second for good.
class TestLoopImage : public Component {
 public:
  Required<RawImage> image;

  void Start() override;

  COMPONENT(TestLoopImage, Component, image)
};

}  // namespace fb
