#pragma once

#include "engine/scene/component.h"

// Components that change how a whole subtree is drawn.

namespace fb {

/// Fades the object and everything under it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// While off, the pointer passes through the subtree.
  bool blocksPointer = true;

  COMPONENT(CanvasGroup, Component, alpha, blocksPointer)
};

/// The object and its children are not drawn, but give masks their shape.
class Stencil : public Component {
  COMPONENT(Stencil, Component)
};

/// Shows the children only inside, or only outside, a shape. It goes by the shape's alpha, so a shape with
/// a soft edge makes a soft mask.
class Mask : public Component {
 public:
  /// The shape is that of the Stencils at and under this object; without one, that of the own graphic.
  Ref<Object> stencils;
  bool outside = false;
  /// Whether an own graphic that serves as the shape is drawn as well.
  bool showGraphic = false;

  COMPONENT(Mask, Component, stencils, outside, showGraphic)
};

/// Drawn, with its subtree, after everything else under the same child of the scene's root, so that what
/// moves about there passes beneath it: a level's line stays readable whatever flies past. It still fades
/// with its parents' CanvasGroups, but their masks and clips do not cut it.
class Overlay : public Component {
  COMPONENT(Overlay, Component)
};

/// Cuts the subtree off at the object's upright rectangle, for drawing and for the pointer. Cheaper than a
/// Mask.
class RectMask : public Component {
  COMPONENT(RectMask, Component)
};

}  // namespace fb
