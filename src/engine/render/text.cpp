/*
 * Wraps text into lines, renders them as sprites with the scene's font and draws them stacked
 * about the centre of the object's rectangle. Draw compares the current values with the cached
 * style_ and has LayOut rebuild lines_ only when they differ. Colours, alignment and shadow are
 * left out of that comparison, as they matter only while the ready sprites are drawn.
 */
#include "engine/render/text.h"

#include <sstream>

#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/templates/assets.h"

namespace fb {
namespace {

constexpr float kLineSpacing = 1.2f;
/// Lines are broken at this one size, so that they break the same way however large they are shown.
constexpr int kMeasuringSize = 64;

// The width counts in font sizes: 400 units at size 40 give 10, which is 640 pixels at the
// measuring size. Zero or less turns wrapping off.
std::vector<std::string> Wrap(Font& font, const std::string& text, float widthInSizes) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    const auto fits = [&](const std::string& line) {
      return widthInSizes <= 0 || font.Measure(line, kMeasuringSize).x <= widthInSizes * kMeasuringSize;
    };
    while (!fits(paragraph)) {
      size_t cut = paragraph.find(' ');
      if (cut == std::string::npos) break;
      // The cut starts at the first space whether or not that word fits, so each round removes
      // something and the loop ends.
      for (size_t next = cut; next != std::string::npos && fits(paragraph.substr(0, next));) {
        cut = std::exchange(next, paragraph.find(' ', next + 1));
      }
      lines.push_back(paragraph.substr(0, cut));
      paragraph.erase(0, cut + 1);
    }
    lines.push_back(paragraph);
  }
  return lines;
}

}  // namespace

void Text::Draw(Painter& painter) const {
  const Rect& rect = object().rect();
  // The cap keeps letters at 1000 pixels or fewer: size 40 allows at most 25 pixels per unit.
  const Style style{text, size, outline, rect.width, std::min(painter.SteppedPixelsPerUnit(), 1000 / size)};
  if (style != style_) LayOut(style);

  const auto drawLines = [&](Sprite Line::*part, Color partColor, float drop) {
    // Up is positive, so three lines at size 40 start 48 above the centre and step down by 48.
    float y = rect.center().y + (lines_.size() - 1) * size * kLineSpacing / 2 - drop;
    for (const Line& line : lines_) {
      const Sprite& sprite = line.*part;
      // The edge is placed by the width of the letters too, so both share one centre.
      const float slack = (rect.width - line.letters.size.x) / 2;
      const float x = rect.center().x + (align == TextAlign::Left    ? -slack
                                         : align == TextAlign::Right ? slack
                                                                     : 0);
      const Vec2 corner = painter.Snapped(Vec2(x, y) - sprite.size / 2.f);
      painter.DrawSprite(sprite, Rect::FromCorners(corner, corner + sprite.size), partColor);
      y -= size * kLineSpacing;
    }
  };
  const Color fade = kWhite.WithAlpha(color.a);
  if (shadow != 0) drawLines(outline > 0 ? &Line::edge : &Line::letters, shadowColor * fade, shadow);
  if (outline > 0) drawLines(&Line::edge, outlineColor * fade, 0);
  drawLines(&Line::letters, color, 0);
}

void Text::LayOut(const Style& style) const {
  style_ = style;
  lines_.clear();
  Font& font = scene().assets().font();
  const auto toPixels = [&](float length) { return std::max(1, RoundToInt(length * style.pixelsPerUnit)); };
  const auto render = [&](const std::string& line, int outlinePixels) {
    const auto picture = font.Line(line, toPixels(size), outlinePixels);
    return picture ? Sprite{picture, picture->size() / style.pixelsPerUnit} : Sprite();
  };
  for (const std::string& line : Wrap(font, text, style.width / size)) {
    lines_.push_back({render(line, 0), outline > 0 ? render(line, toPixels(outline)) : Sprite()});
  }
}

}  // namespace fb
