#pragma once

#include "engine/math.h"

namespace fb {

/// The axis of a move or a test.
enum class MoveWay { X, Y };

/// The vector's coordinate on that axis.
inline float& Along(Vec2& v, MoveWay way) { return way == MoveWay::X ? v.x : v.y; }
inline float Along(const Vec2& v, MoveWay way) { return way == MoveWay::X ? v.x : v.y; }

/// The four directions of a push or a slide.
enum class Heading { Up, Down, Left, Right };

inline Vec2i StepOf(Heading heading) {
  constexpr Vec2i kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  return kSteps[static_cast<int>(heading)];
}

}  // namespace fb
