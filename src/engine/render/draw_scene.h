#pragma once

#include "engine/render/draw_list.h"

namespace fb {

class Scene;

/// Draws the scene in tree order into a list for a surface of that many pixels, of the view's shape.
void DrawScene(Scene& scene, Vec2i pixels, DrawList& list);

}  // namespace fb
