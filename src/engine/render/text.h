#pragma once

#include <string>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace fb {

enum class TextAlign { Center, Left, Right };

/// Lines of text, centred on the object's height. They wrap at its width, if it has one. Lengths are
/// canvas units.
class Text : public Graphic {
 public:
  std::string text;
  float size = 40;
  TextAlign align = TextAlign::Center;
  float outline = 0;
  Color outlineColor;
  float shadow = 0;  ///< how far below
  Color shadowColor{0, 0, 0, 0.2f};

  void Validate(Checker& check) const override {
    check.That(size > 0 && size <= 500, size, "must be above 0 and at most 500");
    check.That(outline >= 0 && outline <= 50, outline, "must be from 0 to 50");
  }
  void Draw(Painter& painter) const override;

  COMPONENT(Text, Graphic, text, size, align, outline, outlineColor, shadow, shadowColor)

 private:
  struct Line {
    Sprite letters, edge;
  };
  /// What the lines were laid out for.
  struct Style {
    std::string text;
    float size = 0, outline = 0, width = 0, pixelsPerUnit = 0;
    bool operator==(const Style&) const = default;
  };

  void LayOut(const Style& style) const;

  mutable Style style_;
  mutable std::vector<Line> lines_;
};

}  // namespace fb
