/*
 * Measures and renders single lines of text with SDL_ttf. A Font keeps one open TTF_Font, whose
 * size and outline Styled switches before each use. A LinePicture therefore stores its own pair
 * and asks for it again when it is rasterised.
 */
#include "engine/render/font.h"

#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>

namespace fb {

class Font::LinePicture : public Picture {
 public:
  // The base is built first, so the text is measured before it is moved into text_.
  LinePicture(Font& font, std::string text, int pixelSize, int outline)
      : Picture(font.Measure(text, pixelSize, outline)),
        font_(font),
        text_(std::move(text)),
        pixelSize_(pixelSize),
        outline_(outline) {}

  Bitmap Rasterise(Vec2i pixels) const override {
    TTF_Font* font = font_.Styled(pixelSize_, outline_);
    return Bitmap::FromSurface(TTF_RenderUTF8_Blended(font, text_.c_str(), {255, 255, 255, 255}), pixels);
  }

 private:
  Font& font_;
  std::string text_;
  int pixelSize_, outline_;
};

Font::Font(const std::string& path) {
  TTF_Init();
  font_ = TTF_OpenFont(path.c_str(), 16);
  if (!font_) throw std::runtime_error(path + ": " + TTF_GetError());
  TTF_SetFontHinting(font_, TTF_HINTING_NONE);
}

Font::~Font() {
  // The font has to be closed before the library shuts down.
  TTF_CloseFont(font_);
  TTF_Quit();
}

Vec2i Font::Measure(const std::string& text, int pixelSize, int outline) {
  Vec2i size{0};
  TTF_SizeUTF8(Styled(pixelSize, outline), text.c_str(), &size.x, &size.y);
  return size;
}

std::shared_ptr<const Picture> Font::Line(const std::string& text, int pixelSize, int outline) {
  auto line = std::make_shared<LinePicture>(*this, text, pixelSize, outline);
  return !text.empty() && line->size().x > 0 ? line : nullptr;
}

// pixelSize_ starts at 0, not at the 16 the font was opened with, so the first real size is
// applied.
TTF_Font* Font::Styled(int pixelSize, int outline) {
  // Either change empties the glyph cache.
  if (std::exchange(pixelSize_, pixelSize) != pixelSize) TTF_SetFontSize(font_, pixelSize);
  if (std::exchange(outline_, outline) != outline) TTF_SetFontOutline(font_, outline);
  return font_;
}

}  // namespace fb
