/*
 * Turns SVG text, ready pixels or a PNG file into bitmaps behind one interface, decoding only when
 * a size is asked for. Whatever SDL_image decodes passes through one conversion, which also takes
 * its failures, so the caller gets a bitmap of the requested size even from a broken file.
 */
#include "engine/render/picture.h"

#include <cstdio>
#include <utility>

#include <SDL_image.h>

#include "engine/log.h"

namespace fb {
namespace {

constexpr float kLargestRaster = 2048;

class SvgPicture : public Picture {
 public:
  SvgPicture(std::string svg, Vec2 size) : Picture(size), svg_(std::move(svg)) {}

  Vec2i RasterSize(float wantedWidth) const override {
    // The longer side is held to the limit and the proportions are kept: a 100x400 picture wanted
    // 1000 across is scaled by 2048 / 400 = 5.12 instead of 10, giving 512x2048.
    const float scale = std::min(wantedWidth / size().x, kLargestRaster / std::max(size().x, size().y));
    return glm::max(Vec2i(glm::round(size() * scale)), 1);
  }

  Bitmap Rasterise(Vec2i pixels) const override {
    // The stream reads straight from `svg_` without copying it, and the loader leaves it open, so
    // it is closed here once loading is over.
    SDL_RWops* stream = SDL_RWFromConstMem(svg_.data(), svg_.size());
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, pixels.x, pixels.y);
    SDL_RWclose(stream);
    return Bitmap::FromSurface(surface, pixels);
  }

 private:
  std::string svg_;
};

class BitmapPicture : public Picture {
 public:
  explicit BitmapPicture(Bitmap bitmap) : Picture(bitmap.size), bitmap_(std::move(bitmap)) {}

  Bitmap Rasterise(Vec2i) const override { return bitmap_; }

 private:
  Bitmap bitmap_;
};

class PngPicture : public Picture {
 public:
  PngPicture(std::string path, Vec2i pixels) : Picture(pixels), path_(std::move(path)) {}

  Bitmap Rasterise(Vec2i pixels) const override {
    return Bitmap::FromSurface(IMG_Load(path_.c_str()), pixels);
  }

 private:
  std::string path_;
};

}  // namespace

Bitmap Bitmap::FromSurface(SDL_Surface* surface, Vec2i pixels) {
  Bitmap bitmap(pixels);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before the old surface is freed; if it fails, null goes on to the
    // warning below.
    SDL_FreeSurface(std::exchange(surface, SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)));
  }
  if (!surface) {
    log::Warn("A picture cannot be drawn: {}", SDL_GetError());
    return bitmap;
  }
  // A surface smaller than `pixels` leaves clear pixels at the right and bottom.
  SDL_PremultiplyAlpha(std::min(pixels.x, surface->w), std::min(pixels.y, surface->h),
                       SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                       bitmap.rgba.data(),
                       4 * pixels.x);  // the only format it takes; alpha is in the same byte as ours
  SDL_FreeSurface(surface);
  return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size.x, size.y,
                                                            32, 4 * size.x, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

Picture::Picture(Vec2 size) : size_(size) {
  static uint64_t lastId = 0;
  id_ = ++lastId;
}

std::shared_ptr<const Picture> Picture::FromSvg(std::string svg) {
  const size_t viewBox = svg.find("viewBox=");
  Vec2 size{0};
  if (viewBox == std::string::npos) return nullptr;
  // Skips the quote and the first two numbers, so "0 0 64 32" gives 64 by 32. If the scan stops
  // early, a size stays 0 and no picture is made.
  std::sscanf(svg.c_str() + viewBox, "viewBox=%*c%*f %*f %f %f", &size.x, &size.y);
  return size.x > 0 && size.y > 0 ? std::make_shared<SvgPicture>(std::move(svg), size) : nullptr;
}

std::shared_ptr<const Picture> Picture::FromBitmap(Bitmap bitmap) {
  return std::make_shared<BitmapPicture>(std::move(bitmap));
}

std::shared_ptr<const Picture> Picture::FromPng(std::string path, Vec2i pixels) {
  return std::make_shared<PngPicture>(std::move(path), pixels);
}

}  // namespace fb
