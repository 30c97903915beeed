/*
 * Plays clips on numbered tracks and draws the resulting figure. Each frame Animate moves the
 * blend and the tracks on, raising events and completions, and then Pose rebuilds the bones from
 * all tracks. Slots, unlike bones, keep their values between poses, so they are reset when a clip
 * is replaced. Awake must size the poses before anything is played.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/log.h"
#include "engine/render/painter.h"

namespace fb {
namespace {

// At 60 unscaled steps a second, the blend is complete on the eighth frame.
constexpr float kBlendSeconds = 0.12f;

}  // namespace

void Read(const Node& node, ClipName& clip, Reader& reader) {
  clip.name = node.AsScalar();
  if (!reader.top()) return;
  // The check is put off because the rigs may not have been read yet. One skeleton with the clip
  // is enough, so SetAnimation still has to look in its own rig.
  reader.Later([&node, top = reader.top()] {
    for (const SkeletonGraphic* skeleton : top->GetAll<SkeletonGraphic>()) {
      if (skeleton->rig && skeleton->rig->clips.Find(node.text)) return;
    }
    node.Fail("no rig here has a clip \"" + node.text + "\"");
  });
}

void SkeletonGraphic::SetAnimation(int track, const ClipName& clip, bool loop, Callback onComplete) {
  if (!clip) return;
  const int index = rig->clips.IndexOf(clip.name);
  if (index < 0) return log::Error("The rig of \"{}\" has no clip \"{}\"", object().name, clip.name);

  // The new clip may have no keys for these slots, and would otherwise inherit what the old one
  // left there. This also undoes SetAttachment on them.
  if (const auto old = tracks_.find(track); old != tracks_.end()) {
    for (const auto& [slot, keys] : rig->clips[old->second.clip].second.slots)
      ResetSlot(rig->slots.IndexOf(slot));
  }
  // Takes the pose as shown, even halfway through another blend, so that the figure does not jump.
  // Before the start there is nothing to blend from.
  blendFrom_ = bones_;
  blend_ = started() ? 0 : 1;
  tracks_.insert_or_assign(track, Track{index, loop, std::move(onComplete), ++lastSerial_});
  Pose();
}

// Tracks stay set, so the next Animate poses the figure from them again.
void SkeletonGraphic::SetToSetupPose() {
  bones_.assign(rig->bones.size(), {});
  slots_.resize(rig->slots.size());
  for (size_t slot = 0; slot < slots_.size(); ++slot) ResetSlot(slot);
  blend_ = 1;
}

void SkeletonGraphic::SetAttachment(const std::string& slot, const std::string& picture) {
  if (HasSlot(slot)) slots_[rig->slots.IndexOf(slot)].attachment = picture;
}

std::string SkeletonGraphic::CurrentClip(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? "" : rig->clips[found->second.clip].first;
}

const std::string& SkeletonGraphic::Attachment(const std::string& slot) const {
  return slots_.at(rig->slots.IndexOf(slot)).attachment;
}

void SkeletonGraphic::Validate(Checker& check) const {
  check.Set(rig);
  if (!rig) return;
  for (const auto& [name, sprite] : skin) {
    check.That(rig->pictures.Find(name), skin, "the rig has no picture \"" + name + "\"");
  }
  for (const auto& [name, tint] : tints) {
    check.That(rig->tints.Find(name), tints, "the rig has no tint \"" + name + "\"");
  }
}

void SkeletonGraphic::Awake() {
  SetToSetupPose();
  SetAnimation(0, startingAnimation, true);
}

void SkeletonGraphic::Animate() {
  if (tracks_.empty()) return;
  blend_ = std::min(1.f, blend_ + deltaTime() / kBlendSeconds);
  for (auto track = tracks_.begin(); track != tracks_.end();) {  // callbacks may set and clear tracks
    const int index = track->first;
    Advance(index, deltaTime());
    // Looks up the next track by number, as a callback may have erased the current entry. A higher
    // track added by a callback still advances in this frame, a lower one in the next.
    track = tracks_.upper_bound(index);
  }
  if (!tracks_.empty()) Pose();
}

void SkeletonGraphic::Advance(int index, float seconds) {
  Track& track = tracks_.at(index);
  if (track.ended) return;
  const Rig::Clip& clip = rig->clips[track.clip].second;
  // Holds the serial by value, since a listener may clear or replace the track and leave the
  // reference above unusable. Setting the same clip again counts as a replacement too.
  const auto replaced = [this, index, serial = track.serial] {
    const auto found = tracks_.find(index);
    return found == tracks_.end() || found->second.serial != serial;
  };

  track.time += seconds;
  const double reached = track.time + Time::kTolerance;
  while (track.nextEvent < clip.events.keys.size() && clip.events.keys[track.nextEvent].first <= reached) {
    onEvent.Raise(index, clip.events.keys[track.nextEvent++].second);
    if (replaced()) return;
  }
  if (reached < clip.duration) return;
  track.ended = !track.loop;
  // A loop carries its overshoot on: at 1.01 in a clip of 1 second it goes on from 0.01. An end
  // reached only through the tolerance would give a tiny negative time, hence the maximum.
  track.time = track.loop ? std::max(0.0, track.time - clip.duration) : clip.duration;
  track.nextEvent = 0;
  // Posed before the callback, so that a clip set there blends from this moment and not from the
  // previous frame.
  Pose();
  Call(track.onComplete);
}

void SkeletonGraphic::Pose() {
  bones_.assign(rig->bones.size(), {});
  // Tracks come in rising order, and a higher one overrides only the values it has keys for:
  // without angle keys it leaves the lower track's angle.
  for (const auto& [index, track] : tracks_) {
    const Rig::Clip& clip = rig->clips[track.clip].second;
    const float time = track.time + Time::kTolerance;
    for (const auto& [name, keys] : clip.bones) {
      BonePose& pose = bones_[rig->bones.IndexOf(name)];
      if (!keys.at.empty()) pose.offset = keys.at.At<Vec2>(time, keys.ease);
      if (!keys.angle.empty()) pose.angle = keys.angle.At<float>(time, keys.ease);
      if (!keys.scale.empty()) pose.scale = keys.scale.At<Vec2>(time, keys.ease);
    }
    for (const auto& [name, keys] : clip.slots) {
      SlotPose& pose = slots_[rig->slots.IndexOf(name)];
      if (!keys.alpha.empty()) pose.alpha = keys.alpha.At<float>(time, Ease::Linear);
      for (const auto& [moment, picture] : keys.attachment.keys) {
        // Pictures switch without blending; the last key reached wins, and before the first key
        // the slot keeps what it has.
        if (moment <= time) pose.attachment = picture;
      }
    }
  }
  for (size_t i = 0; blend_ < 1 && i < bones_.size(); ++i) {
    const BonePose &from = blendFrom_[i], to = bones_[i];
    // Works back from the target angle: from 350 to 10, a difference of 20 at a blend of 0.25
    // gives 10 - 15 = -5, which is 355.
    bones_[i] = {mix(from.offset, to.offset, blend_),
                 to.angle - DeltaAngle(from.angle, to.angle) * (1 - blend_),
                 mix(from.scale, to.scale, blend_)};
  }
}

void SkeletonGraphic::ResetSlot(int slot) {
  const Rig::Slot& setup = rig->slots[slot].second;
  slots_[slot] = {setup.attachment, setup.alpha};
}

void SkeletonGraphic::Draw(Painter& painter) const {
  std::vector<Matrix> matrices;
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Rig::Bone& bone = rig->bones[i].second;
    const BonePose& pose = bones_[i];
    // Root bones start from the painter's matrix, so this loop must end before the slots below
    // overwrite it.
    const Matrix parent = bone.parent.empty() ? painter.matrix : matrices[rig->bones.IndexOf(bone.parent)];
    matrices.push_back(
        parent * Compose(bone.at + pose.offset, bone.angle + pose.angle, Vec2(bone.scale) * pose.scale));
  }
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Rig::Slot& slot = rig->slots[i].second;
    // The skin goes before the rig's pictures, and a slot whose picture is in neither is not
    // drawn.
    const Sprite* sprite = skin.Find(slots_[i].attachment);
    if (!sprite) sprite = rig->pictures.Find(slots_[i].attachment);
    if (!sprite) continue;
    const Color* tint = tints.Find(slot.tint);
    if (!tint) tint = rig->tints.Find(slot.tint);
    painter.matrix = matrices[rig->bones.IndexOf(slot.bone)] * Compose(slot.at, slot.angle, slot.scale);
    painter.DrawSprite(*sprite, Rect::Around({0, 0}, sprite->size),
                       color * (tint ? *tint : kWhite) * kWhite.WithAlpha(slots_[i].alpha));
  }
}

}  // namespace fb
