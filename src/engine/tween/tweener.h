#pragma once

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/tween/tween.h"

namespace fb {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class TweenRunner;

enum class PathType { Straight, CatmullRom };

/// Makes tweens for one owner; each dies with it or with its target. A tween starts from the value that its
/// target has when it begins. Durations are seconds.
class Tweener {
 public:
  Tweener(TweenRunner& runner, const Trackable* owner) : runner_(runner), owner_(owner) {}

  fb::Sequence Sequence() const;

  // World units.
  Tween Move(Object& target, Vec2 to, float duration) const;
  Tween MoveX(Object& target, float to, float duration) const;
  Tween MoveY(Object& target, float to, float duration) const;
  /// From where it is through the world points, at an even speed before easing.
  Tween Path(Object& target, std::vector<Vec2> points, float duration, PathType type) const;

  // Canvas units.
  Tween LocalMove(Object& target, Vec2 to, float duration) const;
  Tween LocalMoveY(Object& target, float to, float duration) const;
  Tween AnchoredMove(Object& target, Vec2 to, float duration) const;
  Tween AnchoredMoveY(Object& target, float to, float duration) const;
  /// Jitters by up to `strength` whole canvas units, `vibrato` times a second, fading out. Each jolt turns
  /// back, give or take `randomness` degrees. It is added to other motion, so shakes may overlap.
  Tween Shake(Object& target, float duration, float strength, int vibrato, float randomness) const;

  // By the shortest way.
  Tween Rotate(Object& target, float angle, float duration) const;
  Tween LocalRotate(Object& target, float angle, float duration) const;
  /// From the local angle as it reads, to `angle` as given, however many turns that takes.
  Tween LocalSpin(Object& target, float angle, float duration) const;

  Tween Scale(Object& target, Vec2 to, float duration) const;
  Tween Scale(Object& target, float to, float duration) const { return Scale(target, Vec2(to), duration); }
  Tween ScaleX(Object& target, float to, float duration) const;

  Tween Fade(Graphic& target, float alpha, float duration) const;
  Tween Fade(CanvasGroup& target, float alpha, float duration) const;
  Tween Fill(Image& target, float amount, float duration) const;

  /// Hands `set` the values between two floats, vectors, colours or rectangles.
  template <class T, class Setter>
  Tween Value(T from, T to, float duration, Setter set) const {
    return Property(
        *owner_, [from] { return from; }, set, to, duration);
  }
  /// The same for whole numbers, rounded to the nearest.
  Tween Count(int from, int to, float duration, std::function<void(int)> set) const;

  /// Any value of `target` that can be read and written.
  template <class Getter, class Setter, class T>
  Tween Property(const Trackable& target, Getter get, Setter set, T to, float duration) const {
    return Make(target, duration,
                [=] { return [=, from = T(get())](float progress) { set(mix(from, to, progress)); }; });
  }

 private:
  Tween Make(const Trackable& target, float duration,
             std::function<std::function<void(float)>()> begin) const;

  TweenRunner& runner_;
  const Trackable* owner_;
};

}  // namespace fb
