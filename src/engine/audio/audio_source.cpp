/*
 * Plays clips on the scene's audio device and works out their loudness from mixer groups and
 * distance. The device is optional: state and remaining time are kept here, and calls to it are
 * skipped if there is none. LateUpdate passes on the current gain, so volume and position changes
 * are heard while a clip plays, and it ends clips that do not loop.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"

namespace fb {

void AudioMixer::SetVolume(std::string_view parameter, float decibels) {
  for (auto& [name, group] : groups) {
    if (group.volumeParameter == parameter) group.volume = decibels;
  }
}

float AudioMixer::Volume(std::string_view parameter) const {
  for (const auto& [name, group] : groups) {
    if (group.volumeParameter == parameter) return group.volume;
  }
  return 0;
}

float AudioMixer::Gain(std::string_view group) const {
  const Group* found = groups.Find(group);
  // Decibels become an amplitude factor: 0 gives 1, -20 gives 0.1, and kSilence gives 0.0001.
  return found ? std::pow(10.f, found->volume / 20) : 1;
}

void AudioSource::Play() {
  if (!clip || !active()) return;
  AudioDevice* device = scene().audioDevice();
  // Resuming keeps secondsLeft_ and the voice; otherwise the clip starts over with a new voice.
  if (state_ == State::Paused) {
    if (device) device->SetPaused(voice_, false);
  } else {
    Stop();
    secondsLeft_ = clip->seconds;
    if (device) voice_ = device->Play(*clip, loop, Gain());
  }
  state_ = State::Playing;
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  state_ = State::Paused;
  if (AudioDevice* device = scene().audioDevice()) device->SetPaused(voice_, true);
}

void AudioSource::Stop() {
  if (std::exchange(state_, State::Stopped) == State::Stopped) return;
  if (AudioDevice* device = scene().audioDevice()) device->Stop(voice_);
}

void AudioSource::LateUpdate() {
  if (!isPlaying()) return;
  if (AudioDevice* device = scene().audioDevice()) device->SetGain(voice_, Gain());
  secondsLeft_ -= Time::kStep;
  if (!loop && secondsLeft_ <= 0) state_ = State::Stopped;
}

float AudioSource::Gain() const {
  // With a maxDistance of 500, a sound 250 units out has a nearness of 0.5; a spatialBlend of 0.5
  // then makes the factor 0.75.
  const float nearness = spatialBlend > 0 ? Clamp01(1 - length(object().position()) / maxDistance) : 1;
  return (mixer ? mixer->Gain(group) : 1) * mix(1.f, nearness, spatialBlend);
}

}  // namespace fb
