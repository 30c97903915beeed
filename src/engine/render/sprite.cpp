/*
 * Reads a sprite from template text: the name before the "@" finds the picture, and the lengths
 * after it replace the picture's own size. Failures are reported against the node.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include "engine/files.h"
#include "engine/render/picture.h"
#include "engine/templates/assets.h"

namespace fb {

void Read(const Node& node, Sprite& sprite, Reader& reader) {
  const std::string& text = node.AsScalar();
  const size_t at = text.find('@');
  const std::string name = text.substr(0, at);
  try {
    sprite.picture = reader.assets().FindPicture(name, *node.file);
  } catch (const FileError& failure) {
    node.Fail(fmt::format("the picture \"{}\" {}", name, failure.what()));
  }
  if (!sprite.picture) node.Fail("there is no picture \"" + name + "\", or it has no viewBox");
  sprite.size = sprite.picture->size();
  if (at == std::string::npos) return;

  const auto readLength = [&](size_t from, size_t to) {
    Node number = node;
    number.text = text.substr(from, to - from);
    float value = 0;
    Read(number, value, reader);
    if (value <= 0) node.Fail("a picture's size must be above 0");
    return value;
  };
  // The search starts at the "@", so an "x" in the name does not count.
  const size_t times = text.find('x', at);
  // A width alone keeps the proportions: a 100x50 picture with "@160" is scaled by 1.6 to 160x80.
  // A height, if given, then replaces the 80.
  sprite.size *= readLength(at + 1, times) / sprite.size.x;
  if (times != std::string::npos) sprite.size.y = readLength(times + 1, text.size());
}

}  // namespace fb
