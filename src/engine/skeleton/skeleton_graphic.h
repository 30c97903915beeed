#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/skeleton/rig.h"
#include "engine/templates/asset.h"

namespace fb {

/// The name of a skeletal clip. Loading checks that some rig of the same template has it.
struct ClipName {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const ClipName&) const = default;
};

void Read(const Node& node, ClipName& clip, Reader& reader);

/// Shows a rig and plays its clips. Higher tracks override lower ones; clips stand still while it is hidden.
class SkeletonGraphic : public Graphic {
 public:
  Asset<Rig> rig;
  Named<Sprite> skin;          ///< replaces pictures of the rig
  Named<Color> tints;          ///< and its tints
  ClipName startingAnimation;  ///< looped on track 0
  /// A clip has reached one of its named events: the track and the name.
  Event<int, const std::string&> onEvent;

  /// `onComplete` runs each time the clip reaches its end, until the track gets another. No clip does
  /// nothing.
  void SetAnimation(int track, const ClipName& clip, bool loop, Callback onComplete = {});
  /// Leaves the figure in the pose it has.
  void ClearTrack(int track) { tracks_.erase(track); }
  void SetToSetupPose();
  /// Shows another picture of the rig, or none for an empty name, until a clip sets the slot.
  void SetAttachment(const std::string& slot, const std::string& picture);
  bool HasSlot(const std::string& slot) const { return rig && rig->slots.Find(slot); }

  /// Empty if the track is clear.
  std::string CurrentClip(int track = 0) const;
  const std::string& Attachment(const std::string& slot) const;

  void Validate(Checker& check) const override;
  void Awake() override;
  void Animate() override;
  void Draw(Painter& painter) const override;

  COMPONENT(SkeletonGraphic, Graphic, rig, skin, tints, startingAnimation)

 private:
  struct Track {
    int clip;
    bool loop;
    Callback onComplete;
    uint64_t serial;  ///< tells a track that a callback has replaced
    double time = 0;
    size_t nextEvent = 0;
    bool ended = false;
  };
  struct BonePose {
    Vec2 offset{0};
    float angle = 0;
    Vec2 scale{1};
  };
  struct SlotPose {
    std::string attachment;
    float alpha;
  };

  void Advance(int index, float seconds);
  void Pose();
  void ResetSlot(int slot);

  std::map<int, Track> tracks_;
  std::vector<BonePose> bones_, blendFrom_;
  std::vector<SlotPose> slots_;
  float blend_ = 1;  ///< from the pose that a new clip found (0) to the clip's own (1)
  uint64_t lastSerial_ = 0;
};

}  // namespace fb
