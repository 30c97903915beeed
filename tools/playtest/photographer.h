#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/window.h"

namespace fb::playtest {

/// Makes pictures without a display.
class Photographer {
 public:
  /// `scale` is a share of the scene's own size in pixels.
  Bitmap Shoot(Scene& scene, float scale = 1);
  Bitmap Develop(const DrawList& list) { return window_.renderer().Capture(list); }
  /// Makes the textures that the scene needs, and no picture.
  void Rasterise(Scene& scene);

 private:
  Window window_ = Window::Offscreen();
  DrawList list_;
};

/// Makes the folder if need be. Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace fb::playtest
