#pragma once

#include "mechanics/common/move_way.h"

namespace fb {

/// The axis on which a slider is balanced or an item stretches.
using CheckWay = MoveWay;

}  // namespace fb
