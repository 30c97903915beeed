#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace fb {
namespace API::Sound {

/// Plays the music on one source and every effect on a pool of them, and keeps the player's two switches.
class SoundManager : public Component {
 public:
  static inline Ref<SoundManager> Ins;

  // The effects that code plays by number.
  static constexpr SoundId kButton{0}, kWin{7}, kWinText{8}, kWrong{18}, kLose{59}, kHeartLost{60};

  Required<AudioMixer> mainMix;
  /// One that the template gives is not started.
  Ref<AudioSource> musicSource;
  float onSFXVol = 0;      ///< decibels
  float onMusicVol = -10;  ///< decibels

  /// Whoever asks for a loop stops the source; it is then free for others, so forget it.
  AudioSource& PlaySFX(SoundId sfxId, bool is3DSFX, Object* parent = nullptr, bool IsLoop = false);
  void PlayButtonSFX() { PlaySFX(kButton, false); }
  void DelayPlaySFX(SoundId sfxId, bool is3DSFX, float delayTime, Object* parent = nullptr,
                    bool IsLoop = false);
  AudioSource& GetAudioSource();
  void ChangeBGM(int musicId);

  bool IsSFXOn() const { return isSFXOn; }
  bool IsMusicOn() const { return isMusicOn; }
  /// The toggles give the new state. Switching off only mutes.
  bool TurnOnOffSFX();
  bool TurnOnOffMusic();
  void TurnOnOffSFX(bool IsOn);
  void TurnOnOffMusic(bool IsOn);

  void PauseAudioSource(AudioSource& source);
  void UnPauseAudioSource(AudioSource& source);
  void ReparentAllAudioSource();
  const std::vector<Ref<AudioSource>>& sources() const { return sourcePool; }

  void Awake() override;
  void Start() override;

  COMPONENT(SoundManager, Component, mainMix, musicSource, onSFXVol, onMusicVol)

 private:
  Routine PlayAfter(float delayTime, SoundId sfxId, bool is3DSFX, Ref<Object> parent, bool IsLoop);
  AudioSource& AddSource(Object& holder, const char* group);
  void ApplyVolumes();

  const std::vector<AudioClip>* sfxClips = nullptr;
  const std::vector<AudioClip>* musicClips = nullptr;
  std::vector<Ref<AudioSource>> sourcePool, pauseSource;
  bool isMusicOn = true, isSFXOn = true;
};

}  // namespace API::Sound

using API::Sound::SoundManager;

/// Plays an effect once, unless it is no sound or there is no manager.
void PlaySound(SoundId sound);

namespace QornExtension::Common {

/// Where screenshots are meant to go.
class TakeScreenShot : public Component {
 public:
  std::string staPath;
  std::string path = "D:/Screenshots/";

  COMPONENT(TakeScreenShot, Component, staPath, path)
};

}  // namespace QornExtension::Common
}  // namespace fb
