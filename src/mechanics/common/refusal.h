#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/tweener.h"
#include "services/sound_manager.h"

namespace fb {

/// How long the game takes to say no.
inline constexpr float kRefuseSeconds = 0.45f;

/// The one answer to every wrong drop and wrong answer: the thing shakes hard from side to side where it is,
/// as a head says no, flushing red, to the wrong-answer sound, so that it reads even with the sound off. It
/// adds to other motion, so the thing may be on its way home meanwhile.
Tween SayNo(const Tweener& tween, Object& target, SoundId sound = SoundManager::kWrong);

/// The answer to a tap on a thing that only a drag moves: it rocks on the spot, `swings` times there and
/// back over `seconds`, and settles as it was, to show that it is loose. The swings keep most of their
/// size until late, so that the rocking is plain well after the finger is up. Like SayNo, it adds to
/// other turning, so a grab meanwhile loses nothing.
Tween Wobble(const Tweener& tween, Object& target, float degrees = 15, int swings = 2, float seconds = 0.6f);

}  // namespace fb
