#pragma once

#include "engine/templates/registry.h"

namespace fb {

/// Every component that the game's templates may name.
const Registry& GameComponents();

}  // namespace fb
