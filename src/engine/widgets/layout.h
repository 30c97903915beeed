#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Sizes and scales its object to cover the view with a canvas of the reference's width or height.
class CanvasScaler : public Component {
 public:
  /// 0 keeps the reference width, 1 its height.
  void SetMatchWidthOrHeight(float match);

  void Awake() override { SetMatchWidthOrHeight(match_); }

  COMPONENT(CanvasScaler, Component)

 private:
  float match_ = 0;
};

/// Keeps its shown children side by side, centred on the object.
class RowLayout : public Component {
 public:
  float spacing = 0;  ///< canvas units between neighbours

  void LateUpdate() override;

  COMPONENT(RowLayout, Component, spacing)
};

}  // namespace fb
