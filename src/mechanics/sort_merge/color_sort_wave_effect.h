#pragma once

#include "engine/render/mesh_renderer.h"

namespace fb {

/// Makes the object's mesh a strip of water, 7 units long from its pivot, whose top edge waves. Scale the
/// object to size it.
class ColorSortWaveEffect : public Component {
 public:
  fb::Color Color;
  float counter = 0;  ///< the height of the crests
  int Root = 0;       ///< the height of the troughs
  /// Stills the water.
  bool isScaleUp = false;

  void Validate(Checker& check) const override { check.Has<MeshRenderer>(object()); }
  void Start() override;
  void Update() override;

  COMPONENT(ColorSortWaveEffect, Component, Color, counter, Root, isScaleUp)

 private:
  static constexpr float speed = 2;  ///< radians a second

  Ref<MeshRenderer> mesh_;
};

}  // namespace fb
