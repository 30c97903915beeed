/*
 * Checks that the names used within a rig exist and that its bones are in a usable order. Playback
 * looks these names up again without testing the result.
 */
#include "engine/skeleton/rig.h"

namespace fb {

void Rig::Validate(Checker& check) const {
  const auto known = [&](const auto& list, const char* kind, const std::string& name, const auto& user) {
    check.That(list.Find(name), user, "there is no " + std::string(kind) + " \"" + name + "\"");
  };
  for (const auto& [name, bone] : bones) {
    if (bone.parent.empty()) continue;
    known(bones, "bone", bone.parent, bones);
    // Drawing builds the matrices in list order and reads the parent's from those already built.
    // The strict comparison also rejects a bone that is its own parent.
    check.That(bones.IndexOf(bone.parent) < bones.IndexOf(name), bones,
               "\"" + name + "\" must follow its parent");
  }
  for (const auto& [name, slot] : slots) {
    known(bones, "bone", slot.bone, slots);
    if (!slot.attachment.empty()) known(pictures, "picture", slot.attachment, slots);
    if (!slot.tint.empty()) known(tints, "tint", slot.tint, slots);
  }
  for (const auto& [clipName, clip] : clips) {
    for (const auto& [name, keys] : clip.bones) known(bones, "bone", name, clips);
    for (const auto& [name, keys] : clip.slots) {
      known(slots, "slot", name, clips);
      for (const auto& [time, picture] : keys.attachment.keys) {
        // An empty name is a valid key that hides the slot's picture.
        if (!picture.empty()) known(pictures, "picture", picture, clips);
      }
    }
  }
}

}  // namespace fb
