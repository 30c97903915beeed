#pragma once

#include "engine/scene/component.h"

namespace fb {

class Painter;

enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// Something that is drawn, before the object's children.
class Graphic : public Component {
 public:
  Color color;
  /// How it is drawn against all the Stencils of the scene together.
  MaskInteraction maskInteraction = MaskInteraction::None;

  /// The painter comes set for the object's own space.
  virtual void Draw(Painter& painter) const = 0;

  COMPONENT(Graphic, Component, color, maskInteraction)
};

}  // namespace fb
