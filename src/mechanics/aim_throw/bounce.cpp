/*
 * Holds the vector work that the sliding and flying controllers share: reflecting a direction off
 * walls and pointing an arrow.
 */
#include "mechanics/aim_throw/bounce.h"

#include "runtime/win_positions/win_pos_check.h"

namespace fb {

Vec2 Bounced(Vec2 direction, const Hits& walls) {
  for (const WinPosCheck* wall : walls.All<WinPosCheck>()) {
    if (wall->posId < 0 || wall->posId >= std::ssize(kWallNormals)) continue;
    const Vec2 normal = kWallNormals[wall->posId];
    // At a ceiling, (0.6, 0.8) gives -0.8 and becomes (0.6, -0.8); in the next frame the product
    // is positive.
    if (dot(direction, normal) < 0) direction = glm::reflect(direction, normal);
  }
  return direction;
}

void AimAway(Object& arrow, Vec2 origin, Vec2 finger) {
  const Vec2 aim = Normalized(origin - finger);
  if (aim != Vec2(0)) arrow.SetAngle(AngleOf(aim) - 90);
}

}  // namespace fb
