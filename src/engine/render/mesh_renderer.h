#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/painter.h"

namespace fb {

/// Triangles in one colour, which code builds.
class MeshRenderer : public Graphic {
 public:
  std::vector<Vec2> vertices;  ///< in the object's own space
  std::vector<int> triangles;  ///< three indexes of vertices each

  void Draw(Painter& painter) const override { painter.DrawMesh(vertices, triangles, color); }

  COMPONENT(MeshRenderer, Graphic)
};

}  // namespace fb
