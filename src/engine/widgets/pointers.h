#pragma once

#include <map>

#include "engine/scene/object.h"

namespace fb {

struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0};      ///< world units
  double pressedAt = 0;  ///< the real time at which the finger came down
};

/// A component that derives from this hears of presses on its object and on pointer targets under it.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The finger lifted, or began to drag something else.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// It lifted over what it had pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// The same for drags, which begin once the finger has moved a little way.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Hands the frame's touches to the interface.
class Pointers {
 public:
  explicit Pointers(Scene& scene) : scene_(scene) {}

  /// The topmost pointer target at a screen point.
  Object* TargetAt(Vec2 screen) const;
  /// Whether the interface stands between a finger there and the game: any pointer target does but a scroll
  /// view, under which the game goes on.
  bool CoversGame(Vec2 screen) const;
  /// A finger that comes down where the interface covers the game is the interface's until it lifts: the game
  /// sees neither its press, nor its moves, nor its release.
  void Dispatch();

 private:
  struct Finger {
    Vec2 start{0};
    double pressedAt = 0;
    Ref<Object> pressed, dragged;
    bool dragging = false;
  };

  void Move(Finger& finger, const PointerEvent& event);

  Scene& scene_;
  std::map<int, Finger> fingers_;
};

}  // namespace fb
