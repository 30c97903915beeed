#pragma once

#include <string>

#include "engine/templates/fields.h"

namespace fb {

struct AudioClip {
  std::string name;
  float seconds = 0;
  std::string file = {};
  bool streamed = false;  ///< played from the file instead of from memory; one at a time

  RECORD(name, seconds)
};

/// An index into the game's sound effects, or -1 for no sound. Templates give the clip's name, or "none".
struct SoundId {
  int index = -1;

  explicit operator bool() const { return index >= 0; }
  bool operator==(const SoundId&) const = default;
};

void Read(const Node& node, SoundId& sound, Reader& reader);

}  // namespace fb
