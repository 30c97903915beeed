#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

struct SDL_Surface;

namespace fb {

/// Pixels as R, G, B, A bytes with premultiplied alpha, top row first.
struct Bitmap {
  Vec2i size{0};
  std::vector<uint8_t> rgba;

  explicit Bitmap(Vec2i pixels = {0, 0}) : size(pixels), rgba(4 * pixels.x * pixels.y) {}
  /// Takes over the surface, which may be null; what does not fit `pixels` is cut off.
  static Bitmap FromSurface(SDL_Surface* surface, Vec2i pixels);

  /// For opaque pictures. False if the file cannot be written.
  bool SavePng(const std::string& path) const;
};

/// Something that can be turned into pixels. That happens only when it is drawn, at the size it is shown.
class Picture {
 public:
  /// None if the text is not an SVG with a viewBox.
  static std::shared_ptr<const Picture> FromSvg(std::string svg);
  static std::shared_ptr<const Picture> FromBitmap(Bitmap bitmap);
  /// The file is read when first drawn, and is taken to be of that size.
  static std::shared_ptr<const Picture> FromPng(std::string path, Vec2i pixels);

  virtual ~Picture() = default;

  /// Never used again for another picture.
  uint64_t id() const { return id_; }
  /// In its own units.
  Vec2 size() const { return size_; }
  /// The size to rasterise at for this many pixels across; a picture that is made of pixels keeps its own.
  virtual Vec2i RasterSize(float /*wantedWidth*/) const { return size_; }
  virtual Bitmap Rasterise(Vec2i pixels) const = 0;

 protected:
  explicit Picture(Vec2 size);

 private:
  uint64_t id_;
  Vec2 size_;
};

}  // namespace fb
