#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/tweener.h"

namespace fb {

/// How long a munch takes, and the pause after it in which the loss sinks in before the next try.
inline constexpr float kMunchSeconds = 0.9f;
inline constexpr float kLossBeat = 0.6f;

/// The answer to a try that ends with something eaten: the food shrinks where it is, in three bites, each
/// with a squash, to the sound, down to `left` of its size. It is never hidden, so the scene does not blink.
Tween Munch(const Tweener& tween, Object& food, float left, SoundId sound);

/// Grows eaten food back from where the munch left it to `scale`, with a little overshoot, as the next try
/// begins.
Tween Regrow(const Tweener& tween, Object& food, Vec2 scale);

}  // namespace fb
