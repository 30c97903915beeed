#pragma once

#include "engine/math.h"

namespace fb {

/// The part of the middle 720 x 1280 that is clear of the buttons and the prompt above and of the banner
/// below, in world units. A level's own things stay in it.
inline constexpr Rect kPlayArea{-360 / kCanvasPerWorld, -540 / kCanvasPerWorld, 720 / kCanvasPerWorld,
                                930 / kCanvasPerWorld};

}  // namespace fb
