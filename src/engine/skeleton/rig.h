#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/templates/fields.h"
#include "engine/tween/ease.h"

namespace fb {

/// Values at moments, written as a map from seconds: {0: 0, 0.3: 20, 0.6: 0}.
template <class T>
struct Timeline {
  std::vector<std::pair<float, T>> keys;

  bool empty() const { return keys.empty(); }
  float end() const { return keys.empty() ? 0 : keys.back().first; }

  /// Holds the first and the last value beyond the ends.
  template <class Value>
  Value At(float time, Ease ease) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, T>::first);
    if (next == keys.begin()) return next->second;
    const auto& [from, value] = next[-1];
    if (next == keys.end()) return value;
    return mix(Value(value), Value(next->second), Eased(ease, (time - from) / (next->first - from)));
  }
};

template <class T>
void Read(const Node& node, Timeline<T>& timeline, Reader& reader) {
  for (const Node& entry : node.AsMap()) {
    Node moment = entry;
    moment.kind = Node::Kind::Scalar;
    moment.text = entry.key;
    const float previous = timeline.end();
    auto& [time, value] = timeline.keys.emplace_back();
    Read(moment, time, reader);
    if (time < previous) entry.Fail("moments must rise from 0");
    Read(entry, value, reader);
  }
}

/// The bones, pictures and clips of one figure. Lengths are canvas units.
struct Rig {
  struct Bone {
    std::string parent;  ///< an earlier bone, or none
    Vec2 at{0};
    float angle = 0;
    Pair scale = 1;
    RECORD(parent, at, angle, scale)
  };

  /// A place on a bone that shows one of the rig's pictures. Later slots draw over earlier ones.
  struct Slot {
    std::string bone;
    std::string attachment;  ///< none if empty
    Vec2 at{0};
    float angle = 0;
    Pair scale = 1;
    float alpha = 1;
    std::string tint;  ///< one of the rig's tints
    RECORD(bone, attachment, at, angle, scale, alpha, tint)
  };

  /// Added to the bone's own place and angle, and multiplying its scale.
  struct BoneKeys {
    Timeline<Vec2> at;
    Timeline<float> angle;
    Timeline<Pair> scale;
    Ease ease = Ease::InOutSine;
    RECORD(at, angle, scale, ease)
  };

  struct SlotKeys {
    Timeline<std::string> attachment;  ///< "" for none
    Timeline<float> alpha;
    RECORD(attachment, alpha)
  };

  struct Clip {
    float duration = 0;
    Named<BoneKeys> bones;
    Named<SlotKeys> slots;
    Timeline<std::string> events;

    void Validate(Checker& check) const {
      check.That(duration >= 0.01f, duration, "must be at least 0.01");
      check.That(events.end() <= duration, events, "must lie within the clip");
    }
    RECORD(duration, bones, slots, events)
  };

  Named<Sprite> pictures;
  Named<Color> tints;
  Named<Bone> bones;
  Named<Slot> slots;
  Named<Clip> clips;

  void Validate(Checker& check) const;
  RECORD(pictures, tints, bones, slots, clips)
};

}  // namespace fb
