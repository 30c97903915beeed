#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace fb {

/// The sound card. Sounds are known by a voice number; one that has ended, or never began, is ignored.
class AudioDevice {
 public:
  using Voice = uint64_t;

  /// None if there is no sound card.
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice();

  /// A gain of 1 is full volume.
  Voice Play(const AudioClip& clip, bool loop, float gain);
  void Stop(Voice voice);
  void SetGain(Voice voice, float gain);
  void SetPaused(Voice voice, bool paused);
  /// Holds everything that is playing, as when the window is minimised.
  void Suspend(bool suspended);

 private:
  AudioDevice();
  /// -1 if the voice is not on a channel.
  int ChannelOf(Voice voice) const;

  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<Voice> channels_;
  _Mix_Music* stream_ = nullptr;
  Voice streamVoice_ = 0, lastVoice_ = 0;
};

}  // namespace fb
