#pragma once

#include <memory>
#include <string>

#include "engine/render/picture.h"

struct _TTF_Font;

namespace fb {

/// The game's one typeface. It must outlive the pictures that it makes.
class Font {
 public:
  /// Throws if the file is not a font.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;

  /// Of one line, in pixels.
  Vec2i Measure(const std::string& text, int pixelSize, int outline = 0);
  /// One line in white, or its outline of that many pixels. None for a line without width.
  std::shared_ptr<const Picture> Line(const std::string& text, int pixelSize, int outline = 0);

 private:
  class LinePicture;

  _TTF_Font* Styled(int pixelSize, int outline);

  _TTF_Font* font_;
  int pixelSize_ = 0, outline_ = 0;
};

}  // namespace fb
