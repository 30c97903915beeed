#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace fb {

/// Shows a stretch of an endlessly repeated sprite, or a render texture.
class RawImage : public Graphic {
 public:
  Sprite sprite;
  /// What fills the object's rectangle; 1 is one whole picture.
  Rect uvRect{0, 0, 1, 1};
  /// Shown instead of the sprite, whole, with the screen squeezed into the object's rectangle.
  std::shared_ptr<const RenderTexture> texture;

  void Draw(Painter& painter) const override;

  COMPONENT(RawImage, Graphic, sprite, uvRect)
};

}  // namespace fb
