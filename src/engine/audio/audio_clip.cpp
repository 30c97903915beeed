/*
 * Turns a clip's name in a template into its index among the assets' sound effects, and fails on
 * the node if no clip has that name.
 */
#include "engine/audio/audio_clip.h"

#include "engine/templates/assets.h"

namespace fb {

void Read(const Node& node, SoundId& sound, Reader& reader) {
  sound = {};
  if (node.AsScalar() == "none") return;
  const std::vector<AudioClip>& clips = reader.assets().soundEffects();
  const auto found = std::ranges::find(clips, node.text, &AudioClip::name);
  if (found == clips.end()) node.Fail("there is no sound \"" + node.text + "\"");
  sound.index = found - clips.begin();
}

}  // namespace fb
