#pragma once

#include "engine/physics/physics.h"

namespace fb {

/// The way that a wall faces, by its `posId`: a left wall, a right wall, a ceiling, a floor.
inline constexpr Vec2 kWallNormals[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

/// The direction after meeting these walls. Only those that it heads into turn it, so a contact that lasts
/// turns it once, and a corner sends it back out.
Vec2 Bounced(Vec2 direction, const Hits& walls);

/// Turns the arrow's up axis away from the finger, as a sling is aimed. A finger on `origin` leaves it be.
void AimAway(Object& arrow, Vec2 origin, Vec2 finger);

}  // namespace fb
