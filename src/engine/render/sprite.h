#pragma once

#include <memory>

#include "engine/math.h"

namespace fb {

class Picture;
class Reader;
struct Node;

/// A picture and its native size in canvas units. Templates write "apple@160", giving the width, or
/// "./plank@300x60"; without a size it has that of its viewBox.
struct Sprite {
  std::shared_ptr<const Picture> picture;
  Vec2 size{0};

  explicit operator bool() const { return picture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

void Read(const Node& node, Sprite& sprite, Reader& reader);

}  // namespace fb
