#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace fb {

/// Carries out draw lists on the graphics device, and keeps the textures that they use.
class Renderer {
 public:
  /// Throws if the window has no accelerated renderer.
  Renderer(SDL_Window* window, bool vsync);
  ~Renderer();

  /// The window's size in pixels.
  Vec2i outputSize() const;
  /// Shows the list in the middle of the window, with dark bars where it leaves room.
  void Present(const DrawList& list);
  Bitmap Capture(const DrawList& list);
  /// Rasterises the pictures that the list needs, without drawing it.
  void Prepare(const DrawList& list);

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
  struct Cached {
    Texture texture;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
  };

  /// Draws onto the target that is set, which is the sheet below `firstSheet`, if any.
  void Draw(const DrawList& list, size_t firstSheet);
  void DrawBackground(const DrawList& list, bool fillsTarget);
  void DrawTriangles(const DrawList& list, const DrawList::Command& command);
  SDL_Texture* Sheet(size_t index, Vec2i size);
  SDL_Texture* TextureOf(const Raster& raster);
  void DropOldTextures();

  SDL_Renderer* renderer_;
  std::map<std::tuple<uint64_t, int, bool>, Cached> textures_;
  std::vector<Texture> sheets_;  ///< one for each depth of layers, drawn on from the top left
  Vec2i sheetSize_{0};           ///< the largest size drawn so far, in steps
  uint64_t frame_ = 0;
};

}  // namespace fb
