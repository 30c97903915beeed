#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace fb {

class Camera;

/// A screen-sized picture of what a Camera sees, drawn afresh in each frame that a RawImage shows it.
struct RenderTexture {
  Ref<const Camera> camera;
};

/// A second camera, with the main one's view. It takes the objects on its layers off the screen and draws
/// them, on a clear ground, into its texture.
class Camera : public Component {
 public:
  LayerMask cullingMask;

  void SetTargetTexture(RenderTexture& texture) const { texture.camera = this; }

  COMPONENT(Camera, Component, cullingMask)
};

}  // namespace fb
