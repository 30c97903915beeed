#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math.h"

namespace fb {

class Picture;

/// A picture at one size. Its texture has a clear border of one pixel, which keeps turned edges smooth.
struct Raster {
  const Picture* picture = nullptr;
  Vec2i size{0};
  bool silhouette = false;  ///< white, in the picture's outline

  bool operator==(const Raster&) const = default;
};

/// How a finished layer is put on the one below.
enum class Blend { Over, KeepInside, KeepOutside };

/// One frame as triangles, in pixels from the top left. It knows nothing of the device, and is good until
/// the scene next changes.
struct DrawList {
  using Rgba = std::array<uint8_t, 4>;  ///< premultiplied

  struct Vertex {
    Vec2 position;
    Rgba color;
    Vec2 uv;
  };

  struct Command {
    enum class Kind { Triangles, BeginLayer, EndLayer };

    Kind kind = Kind::Triangles;
    Rect area;  ///< what triangles are clipped to; what a layer covers
    Raster raster = {};
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  ///< indexes count from the first vertex
    Blend blend = Blend::Over;
    float alpha = 1;
  };

  Vec2i size{0};
  std::optional<Rgba> background;  ///< opaque, and under all the commands
  std::vector<Vertex> vertices;
  std::vector<int> indexes;
  std::vector<Command> commands;
};

}  // namespace fb
