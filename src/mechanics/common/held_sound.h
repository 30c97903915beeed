#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace fb {

/// A looped sound for as long as something lasts. Besides Stop, it ends by itself when its owner is hidden,
/// switched off or destroyed or stops all its routines, and when the level is won or lost, since no release
/// comes then.
class HeldSound {
 public:
  /// Replaces the one that is playing; no sound just stops that.
  void Play(Component& owner, SoundId sound, bool positional = false);
  void Stop();
  bool playing() const { return watcher_.running(); }

 private:
  struct Loop;
  static Routine KeepWhilePlaying(const Component& owner, std::shared_ptr<Loop> loop);

  std::weak_ptr<Loop> loop_;  ///< owned by the routine, and so stopped however that ends
  RoutineHandle watcher_;
};

}  // namespace fb
