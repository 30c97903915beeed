/*
 * Plays a draw list's commands in order through SDL, after making sure that the textures they need
 * exist. A layer is drawn on a sheet of its own, which is then blended onto the sheet below it or,
 * at the bottom, onto the window. Textures stay cached between frames, marked with the frame that
 * last used them, so that the stalest go first when too many lie idle.
 */
#include "engine/render/renderer.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include <SDL.h>

namespace fb {
namespace {

using Kind = DrawList::Command::Kind;

/// How much may be kept of textures that the current frame does not use.
constexpr size_t kSpareTextureBytes = 6 << 20;
constexpr DrawList::Rgba kBarColor{0x1d, 0x18, 0x2b, 0xff};

// Colours are premultiplied, so Over adds the source as it is. The other modes add nothing and
// only scale what is there: under a source alpha of 0.25, KeepInside leaves a quarter of it and
// the remaining case three quarters.
SDL_BlendMode BlendMode(Blend blend) {
  const SDL_BlendFactor source = blend == Blend::Over ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
  const SDL_BlendFactor kept =
      blend == Blend::KeepInside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(source, kept, SDL_BLENDOPERATION_ADD, source, kept,
                                    SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(const Rect& r) {
  return {RoundToInt(r.x), RoundToInt(r.y), RoundToInt(r.width), RoundToInt(r.height)};
}

// The clear pixel on every side lets linear filtering fade the picture's edge out. A silhouette
// sets each colour byte to the alpha, which is premultiplied white, so the vertex colour alone
// decides how it looks.
Bitmap WithBorder(const Bitmap& picture, bool silhouette) {
  Bitmap bordered(picture.size + 2);
  for (int y = 0; y < picture.size.y; ++y) {
    std::memcpy(&bordered.rgba[4 * ((y + 1) * bordered.size.x + 1)], &picture.rgba[4 * y * picture.size.x],
                4 * picture.size.x);
  }
  for (size_t i = 0; silhouette && i < bordered.rgba.size(); i += 4) {
    std::memset(&bordered.rgba[i], bordered.rgba[i + 3], 3);
  }
  return bordered;
}

}  // namespace

void Renderer::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Renderer::Renderer(SDL_Window* window, bool vsync)
    : renderer_(SDL_CreateRenderer(
          window, -1,
          SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0))) {
  if (!renderer_) throw std::runtime_error(std::string("Cannot draw on this display: ") + SDL_GetError());
}

Renderer::~Renderer() {
  // Textures must go before the renderer that owns them; left to the members' own destructors,
  // they would be destroyed after it.
  textures_.clear();
  sheets_.clear();
  SDL_DestroyRenderer(renderer_);
}

Vec2i Renderer::outputSize() const {
  Vec2i size{0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void Renderer::Present(const DrawList& list) {
  const Vec2i corner = (outputSize() - list.size) / 2;
  const SDL_Rect viewport{corner.x, corner.y, list.size.x, list.size.y};
  SDL_RenderSetViewport(renderer_, &viewport);
  Draw(list, 0);
  SDL_RenderPresent(renderer_);
}

Bitmap Renderer::Capture(const DrawList& list) {
  // Sheet 0 stands in for the window, so layers start at sheet 1. Draw asks for sheets of this
  // same size, so the target is not dropped midway.
  SDL_SetRenderTarget(renderer_, Sheet(0, list.size));
  Draw(list, 1);
  Bitmap bitmap(list.size);
  const SDL_Rect area{0, 0, list.size.x, list.size.y};
  SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), 4 * list.size.x);
  SDL_SetRenderTarget(renderer_, nullptr);
  return bitmap;
}

void Renderer::Prepare(const DrawList& list) {
  // Counting first gives everything touched below the new number, which keeps it out of reach of
  // DropOldTextures.
  ++frame_;
  for (const DrawList::Command& command : list.commands) TextureOf(command.raster);
  DropOldTextures();
}

void Renderer::Draw(const DrawList& list, size_t firstSheet) {
  Prepare(list);
  DrawBackground(list, firstSheet > 0 || list.size == outputSize());

  // The next free sheet. In Present, a layer within a layer is drawn on sheet 1, and its end makes
  // sheet 0 the target again. Begins and ends must pair up, or the index runs below zero.
  size_t depth = firstSheet;
  for (const DrawList::Command& command : list.commands) {
    const SDL_Rect area = ToSdl(command.area);
    if (command.kind == Kind::Triangles) {
      SDL_RenderSetClipRect(renderer_, &area);
      DrawTriangles(list, command);
    } else if (command.kind == Kind::BeginLayer) {
      SDL_SetRenderTarget(renderer_, Sheet(depth++, list.size));
      SDL_RenderSetClipRect(renderer_, nullptr);
      // Without blending, the fill replaces what an earlier layer left on the sheet; blended,
      // clear black would change nothing.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderFillRect(renderer_, &area);
    } else {
      SDL_Texture* sheet = Sheet(--depth, list.size);
      const Uint8 alpha = RoundToInt(Clamp01(command.alpha) * 255);
      SDL_SetRenderTarget(renderer_, depth > 0 ? Sheet(depth - 1, list.size) : nullptr);
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_SetTextureBlendMode(sheet, BlendMode(command.blend));
      // With premultiplied alpha the colours must fade along with it: a layer alpha of 0.2 scales
      // all four channels by 51 / 255.
      SDL_SetTextureColorMod(sheet, alpha, alpha, alpha);
      SDL_SetTextureAlphaMod(sheet, alpha);
      if (!command.area.empty()) SDL_RenderCopy(renderer_, sheet, &area, &area);
    }
  }
  // A clip left set would cut into the background fill of the next list.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::DrawBackground(const DrawList& list, bool fillsTarget) {
  const auto setColor = [this](DrawList::Rgba c) {
    SDL_SetRenderDrawColor(renderer_, c[0], c[1], c[2], c[3]);
  };
  // Clearing costs far less than drawing, but it reaches beyond the viewport.
  setColor(fillsTarget ? list.background.value_or(kBarColor) : kBarColor);
  SDL_RenderClear(renderer_);
  if (fillsTarget || !list.background) return;
  setColor(*list.background);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, nullptr);
}

void Renderer::DrawTriangles(const DrawList& list, const DrawList::Command& command) {
  if (command.indexCount == 0 || command.area.empty()) return;
  const DrawList::Vertex& first = list.vertices[command.firstVertex];
  constexpr int kStride = sizeof first;
  SDL_SetRenderDrawBlendMode(renderer_, BlendMode(Blend::Over));
  // Position, colour and uv lie interleaved in each vertex, hence the one stride. Indexes count
  // from the command's first vertex, not from the start of the list.
  SDL_RenderGeometryRaw(renderer_, TextureOf(command.raster), &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                        command.vertexCount, &list.indexes[command.firstIndex], command.indexCount,
                        sizeof(int));
}

SDL_Texture* Renderer::Sheet(size_t index, Vec2i size) {
  // The OpenGL driver keeps a framebuffer for each size of target that it was given, and with it the last
  // texture of that size, until the renderer ends. So sheets never shrink, and grow by a quarter at least:
  // a window dragged through every size makes only a few of them.
  const auto grown = [](int have, int need) {
    constexpr int kStep = 256;
    // From 1024, a need of 1100 becomes 1280: a quarter more, already a multiple of the step.
    return need <= have ? have : (std::max(need, have + have / 4) + kStep - 1) / kStep * kStep;
  };
  const Vec2i wanted{grown(sheetSize_.x, size.x), grown(sheetSize_.y, size.y)};
  // Growing drops every sheet, so pointers got from an earlier call with a smaller size are no
  // longer valid.
  if (std::exchange(sheetSize_, wanted) != wanted) sheets_.clear();
  while (sheets_.size() <= index) {
    sheets_.emplace_back(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, wanted.x, wanted.y));
  }
  return sheets_[index].get();
}

SDL_Texture* Renderer::TextureOf(const Raster& raster) {
  if (!raster.picture) return nullptr;
  // Height is not part of the key: rasters of one picture with the same width and silhouette flag
  // share a texture.
  Cached& cached = textures_[{raster.picture->id(), raster.size.x, raster.silhouette}];
  cached.lastUsed = frame_;
  if (!cached.texture) {
    const Bitmap bitmap = WithBorder(raster.picture->Rasterise(raster.size), raster.silhouette);
    cached.bytes = bitmap.rgba.size();
    cached.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.size.x, bitmap.size.y));
    SDL_UpdateTexture(cached.texture.get(), nullptr, bitmap.rgba.data(), 4 * bitmap.size.x);
    SDL_SetTextureBlendMode(cached.texture.get(), BlendMode(Blend::Over));
    SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
  }
  return cached.texture.get();
}

void Renderer::DropOldTextures() {
  size_t spare = 0;
  for (const auto& [key, cached] : textures_) spare += cached.lastUsed == frame_ ? 0 : cached.bytes;
  // This ends because only textures from earlier frames count as spare, and they are also the
  // oldest. With 4, 3 and 2 MiB idle, oldest first, dropping the 4 leaves 5, which is within the
  // limit.
  while (spare > kSpareTextureBytes) {
    const auto oldest =
        std::ranges::min_element(textures_, {}, [](const auto& entry) { return entry.second.lastUsed; });
    spare -= oldest->second.bytes;
    textures_.erase(oldest);
  }
}

}  // namespace fb
