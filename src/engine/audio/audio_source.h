#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace fb {

/// Groups of sounds, each with a volume in decibels that goes by the name of a parameter.
class AudioMixer : public Component {
 public:
  static constexpr float kSilence = -80;

  struct Group {
    std::string volumeParameter;
    float volume = 0;
    RECORD(volumeParameter, volume)
  };
  Named<Group> groups;

  void SetVolume(std::string_view parameter, float decibels);
  /// 0 for an unknown parameter.
  float Volume(std::string_view parameter) const;
  /// As a factor; 1 for an unknown group.
  float Gain(std::string_view group) const;

  COMPONENT(AudioMixer, Component, groups)
};

/// Plays one clip at a time. It keeps its own time, so it behaves the same with or without a sound card.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  Ref<AudioMixer> mixer;
  std::string group;
  /// At 1 the sound fades linearly with the object's distance from the middle of the screen; at 0 it does
  /// not.
  float spatialBlend = 0;
  float maxDistance = 500;  ///< world units

  /// From the start, or from where it was paused.
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return state_ == State::Playing; }

  void OnDisable() override { Stop(); }
  void LateUpdate() override;

  COMPONENT(AudioSource, Component, loop, mixer, group, spatialBlend, maxDistance)

 private:
  enum class State { Stopped, Playing, Paused };

  float Gain() const;

  State state_ = State::Stopped;
  double secondsLeft_ = 0;
  uint64_t voice_ = 0;
};

}  // namespace fb
