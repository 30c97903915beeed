/*
 * Draws a scene into a draw list that is reused between calls, then develops it into a bitmap or
 * just prepares it for the window's renderer.
 */
#include "playtest/photographer.h"

#include <filesystem>

#include "engine/render/draw_scene.h"
#include "engine/scene/scene.h"

namespace fb::playtest {

Bitmap Photographer::Shoot(Scene& scene, float scale) {
  // Rounded to whole pixels: 1001 at scale 0.25 gives 250.
  DrawScene(scene, glm::round(Vec2(scene.view().pixels()) * scale), list_);
  return Develop(list_);
}

void Photographer::Rasterise(Scene& scene) {
  DrawScene(scene, scene.view().pixels(), list_);
  window_.renderer().Prepare(list_);
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (!bitmap.SavePng(path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace fb::playtest
