#pragma once

#include <vector>

#include "engine/render/line_renderer.h"

namespace fb {

/// Draws a chain of bodies as one smooth strand, with the object's LineRenderer.
class ChainLine : public Component {
 public:
  std::vector<Ref<Object>> links;  ///< from end to end

  void Validate(Checker& check) const override;
  void LateUpdate() override;

  COMPONENT(ChainLine, Component, links)
};

}  // namespace fb
