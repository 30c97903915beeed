#pragma once

#include "playtest/level.h"
#include "playtest/photographer.h"

namespace fb::playtest {

/// Plays the level's solution and draws it: the scene, with the finger's paths, taps and order marked.
Bitmap DrawHint(Assets& assets, const Level& level, Photographer& photographer);

}  // namespace fb::playtest
