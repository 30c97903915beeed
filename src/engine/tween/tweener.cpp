/*
 * Builds tweens by pairing a way to read a target's value with a way to write it and passing both
 * to Property, while paths and shakes give Make a begin function of their own. Apart from
 * sequences, every tween comes out of Make, which registers a state with the runner and stores a
 * function to be called when the tween begins. That function reads the start value and returns
 * another, which sets the value for a given progress. These closures hold targets by reference, so
 * they may run only while the target lives; TweenState::dead() is the test for that.
 */
#include "engine/tween/tweener.h"

#include <glm/gtx/spline.hpp>

#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/tween/tween_runner.h"

namespace fb {
namespace {

/// One of a transform's vectors.
struct Channel {
  // Pointers to a getter and a setter that work on the same vector, so that one helper can serve
  // position, scale and the rest.
  Vec2 (Transform::*get)() const;
  void (Transform::*set)(Vec2);
};

constexpr Channel kPosition{&Transform::position, &Transform::SetPosition};
constexpr Channel kLocal{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Channel kAnchored{&Transform::anchoredPosition, &Transform::SetAnchoredPosition};
constexpr Channel kScale{&Transform::scale, &Transform::SetScale};

Tween Both(const Tweener& tween, Object& target, Channel channel, Vec2 to, float duration) {
  return tween.Property(
      target, [&target, channel] { return (target.*channel.get)(); },
      [&target, channel](Vec2 value) { (target.*channel.set)(value); }, to, duration);
}

// The setter reads the whole vector again each time and replaces one component. The other axis can
// thus be moved by another tween at the same time, as when MoveX and MoveY run together.
Tween OneAxis(const Tweener& tween, Object& target, Channel channel, int axis, float to, float duration) {
  const auto set = [&target, channel, axis](float value) {
    Vec2 both = (target.*channel.get)();
    both[axis] = value;
    (target.*channel.set)(both);
  };
  return tween.Property(
      target, [&target, channel, axis] { return (target.*channel.get)()[axis]; }, set, to, duration);
}

// `value` has to be a field of `target`: the closures keep a reference to it, and only the
// target's life is watched.
template <class T>
Tween Member(const Tweener& tween, const Trackable& target, T& value, T to, float duration) {
  return tween.Property(
      target, [&value] { return value; }, [&value](T next) { value = next; }, to, duration);
}

// Needs at least one point. Three points give two segments and 1 + 2 * 10 = 21 samples.
std::vector<Vec2> SampleCurve(const std::vector<Vec2>& points) {
  constexpr int kSamplesPerSegment = 10;
  const int last = std::ssize(points) - 1;
  // A spline segment needs a neighbour on either side; at the ends the first or last point is used
  // twice.
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  std::vector<Vec2> samples = {points.front()};
  for (int i = 0; i < last; ++i) {
    // Step 0 would repeat the sample that ended the segment before, so steps start at 1.
    for (int step = 1; step <= kSamplesPerSegment; ++step) {
      samples.push_back(
          glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / kSamplesPerSegment));
    }
  }
  return samples;
}

// Measures by length, not by point count, which keeps the speed even over long and short segments.
// For (0,0), (3,0), (3,1) and a fraction of 0.5, `left` is 2 of 4, so the result lies two thirds
// along the first segment, at (2,0). A negative fraction extends the first segment backwards; from
// 1 up the result is the last point.
Vec2 PointAlong(const std::vector<Vec2>& points, float fraction) {
  float left = 0;
  for (size_t i = 1; i < points.size(); ++i) left += fraction * distance(points[i - 1], points[i]);
  for (size_t i = 1; i < points.size() && fraction < 1; ++i) {
    const float segment = distance(points[i - 1], points[i]);
    // Segments of no length are passed over, as they would divide by zero.
    if (left < segment && segment > 0) return mix(points[i - 1], points[i], left / segment);
    left -= segment;
  }
  return points.back();
}

}  // namespace

// A sequence has no target of its own, so the owner stands for both and its duration starts at 0.
Sequence Tweener::Sequence() const { return fb::Sequence(runner_.Add(owner_, owner_, 0)); }

Tween Tweener::Move(Object& target, Vec2 to, float duration) const {
  return Both(*this, target, kPosition, to, duration);
}
Tween Tweener::MoveX(Object& target, float to, float duration) const {
  return OneAxis(*this, target, kPosition, 0, to, duration);
}
Tween Tweener::MoveY(Object& target, float to, float duration) const {
  return OneAxis(*this, target, kPosition, 1, to, duration);
}
Tween Tweener::LocalMove(Object& target, Vec2 to, float duration) const {
  return Both(*this, target, kLocal, to, duration);
}
Tween Tweener::LocalMoveY(Object& target, float to, float duration) const {
  return OneAxis(*this, target, kLocal, 1, to, duration);
}
Tween Tweener::AnchoredMove(Object& target, Vec2 to, float duration) const {
  return Both(*this, target, kAnchored, to, duration);
}
Tween Tweener::AnchoredMoveY(Object& target, float to, float duration) const {
  return OneAxis(*this, target, kAnchored, 1, to, duration);
}
Tween Tweener::Scale(Object& target, Vec2 to, float duration) const {
  return Both(*this, target, kScale, to, duration);
}
Tween Tweener::ScaleX(Object& target, float to, float duration) const {
  return OneAxis(*this, target, kScale, 0, to, duration);
}

Tween Tweener::Path(Object& target, std::vector<Vec2> points, float duration, PathType type) const {
  return Make(target, duration, [&target, points, type]() mutable {
    // Without the target's own position in front, the first frame would jump to the first point. A
    // point that is already there is not doubled. This also means that SampleCurve never gets an
    // empty list.
    if (points.empty() || distance(points.front(), target.position()) > 1e-4f) {
      points.insert(points.begin(), target.position());
    }
    return [&target, route = type == PathType::CatmullRom ? SampleCurve(points) : points](float progress) {
      target.SetPosition(PointAlong(route, progress));
    };
  });
}

Tween Tweener::Shake(Object& target, float duration, float strength, int vibrato, float randomness) const {
  Random& random = target.scene().random();
  // At least two jolts, since the last offset is zero and a single one would not move at all.
  const int jolts = std::clamp(static_cast<int>(vibrato * duration), 2, 1000);
  std::vector<Vec2> offsets = {Vec2(0)};
  float angle = random.Float(0, 360);
  for (int i = 0; i < jolts - 1; ++i) {
    // With `strength` 10 and five jolts the offsets are 10, 8, 6 and 4 units long, then zero.
    offsets.push_back(Direction(angle) * (strength * (jolts - i) / jolts));
    angle += 180 + random.Float(-randomness, randomness);
  }
  offsets.push_back(Vec2(0));

  // `applied` is the offset that the position contains now. Taking it out before adding the next
  // leaves whatever other tweens did to the position in place. The path ends on a zero offset, so
  // a finished shake has moved nothing.
  const auto shake = [&target, offsets, applied = Vec2(0)](float progress) mutable {
    const Vec2 offset = glm::round(PointAlong(offsets, progress));
    target.SetAnchoredPosition(target.anchoredPosition() - std::exchange(applied, offset) + offset);
  };
  return Make(target, duration, [shake] { return shake; }).Linear();
}

// Moves the start, not the end, to the equivalent angle nearest the goal. From 350 to 10 the turn
// is 20, so the value runs from -10 to 10.
Tween Tweener::Rotate(Object& target, float angle, float duration) const {
  return Property(
      target, [&target, angle] { return angle - DeltaAngle(target.angle(), angle); },
      [&target](float value) { target.SetAngle(value); }, angle, duration);
}

Tween Tweener::LocalRotate(Object& target, float angle, float duration) const {
  return Property(
      target, [&target, angle] { return angle - DeltaAngle(target.localAngle(), angle); },
      [&target](float value) { target.SetLocalAngle(value); }, angle, duration);
}

Tween Tweener::LocalSpin(Object& target, float angle, float duration) const {
  return Property(
      target, [&target] { return target.localAngle(); },
      [&target](float value) { target.SetLocalAngle(value); }, angle, duration);
}

Tween Tweener::Fade(Graphic& target, float alpha, float duration) const {
  return Member(*this, target, target.color.a, alpha, duration);
}
Tween Tweener::Fade(CanvasGroup& target, float alpha, float duration) const {
  return Member(*this, target, target.alpha, alpha, duration);
}
Tween Tweener::Fill(Image& target, float amount, float duration) const {
  return Member(*this, target, target.fillAmount, amount, duration);
}

// `set` is called at every update, even when the rounded number has not changed.
Tween Tweener::Count(int from, int to, float duration, std::function<void(int)> set) const {
  return Value<float>(from, to, duration, [set](float value) { set(RoundToInt(value)); });
}

// The runner and the returned Tween share the state. `begin` can be filled in after Add because a
// new tween does not move before the runner's next Step.
Tween Tweener::Make(const Trackable& target, float duration, std::function<TweenApply()> begin) const {
  const auto state = runner_.Add(owner_, &target, duration);
  state->begin = std::move(begin);
  return Tween(state);
}

}  // namespace fb
