/*
 * Runs the game's sounds through one mixer: AddSource ties the sources made here to it, so
 * ApplyVolumes can mute a whole group while its sources go on playing. Effects draw on a pool that
 * grows when no source is free. Awake fetches the clip lists that PlaySFX and ChangeBGM index, so
 * it must come before both. Start then loads the saved switches and, unless a music source was
 * given, begins the first track.
 */
#include "services/sound_manager.h"

#include "engine/templates/assets.h"
#include "services/manager.h"

namespace fb {
namespace API::Sound {
namespace {

constexpr const char* kSfxKey = "IsSFXOn";
constexpr const char* kMusicKey = "IsMusicOn";

}  // namespace

AudioSource& SoundManager::PlaySFX(SoundId sfxId, bool is3DSFX, Object* parent, bool IsLoop) {
  AudioSource& source = GetAudioSource();
  source.maxDistance = is3DSFX ? 30 : 500;
  source.spatialBlend = is3DSFX ? 1 : 0;
  // A reused source may still hang under the last caller's parent, so the parent is set at every
  // play.
  source.object().SetParent(parent ? *parent : object(), false);
  source.clip = &sfxClips->at(sfxId.index);
  source.loop = IsLoop;
  source.Play();
  return source;
}

void SoundManager::DelayPlaySFX(SoundId sfxId, bool is3DSFX, float delayTime, Object* parent, bool IsLoop) {
  StartRoutine(PlayAfter(delayTime, sfxId, is3DSFX, parent, IsLoop));
}

// The parent is held by a Ref, as it may be destroyed during the delay; the effect then plays
// under the manager.
Routine SoundManager::PlayAfter(float delayTime, SoundId sfxId, bool is3DSFX, Ref<Object> parent,
                                bool IsLoop) {
  co_await Seconds(delayTime);
  PlaySFX(sfxId, is3DSFX, parent, IsLoop);
}

AudioSource& SoundManager::GetAudioSource() {
  std::erase(sourcePool, nullptr);  // those that went with a destroyed parent
  for (AudioSource* source : sourcePool) {
    // A paused source is passed over, or another effect would replace the clip it is to resume.
    if (!source->isPlaying() && !std::ranges::count(pauseSource, source)) return *source;
  }
  return *sourcePool.emplace_back(&AddSource(object().AddChild("AudioSource"), "SFX"));
}

void SoundManager::ChangeBGM(int musicId) {
  if (!musicSource) return;
  musicSource->Stop();
  musicSource->clip = &musicClips->at(musicId);
  musicSource->loop = true;
  musicSource->Play();
}

bool SoundManager::TurnOnOffSFX() {
  TurnOnOffSFX(!isSFXOn);
  return isSFXOn;
}

bool SoundManager::TurnOnOffMusic() {
  TurnOnOffMusic(!isMusicOn);
  return isMusicOn;
}

void SoundManager::TurnOnOffSFX(bool IsOn) {
  SaveSwitch(kSfxKey, isSFXOn = IsOn);
  ApplyVolumes();
}

void SoundManager::TurnOnOffMusic(bool IsOn) {
  SaveSwitch(kMusicKey, isMusicOn = IsOn);
  ApplyVolumes();
}

void SoundManager::PauseAudioSource(AudioSource& source) {
  pauseSource.push_back(&source);
  source.Pause();
}

void SoundManager::UnPauseAudioSource(AudioSource& source) {
  // Plays only a source that PauseAudioSource listed. The erase removes every entry for it, so one
  // call undoes several pauses.
  if (std::erase(pauseSource, &source)) source.Play();
}

// Brings the pooled sources back under the manager, so that they outlast parents about to be
// destroyed.
void SoundManager::ReparentAllAudioSource() {
  for (AudioSource* source : sourcePool) {
    if (source) source->object().SetParent(object(), false);
  }
}

void SoundManager::Awake() {
  sfxClips = &scene().assets().soundEffects();
  musicClips = &scene().assets().music();
  KeepFirst(Ins, *this);
}

void SoundManager::Start() {
  isSFXOn = LoadSwitch(kSfxKey);
  isMusicOn = LoadSwitch(kMusicKey);
  ApplyVolumes();  // before the music starts, or a muted game would open with a blip
  if (musicSource) return;
  musicSource = &AddSource(object(), "Music");
  if (!musicClips->empty()) ChangeBGM(0);
}

AudioSource& SoundManager::AddSource(Object& holder, const char* group) {
  AudioSource& source = holder.Add<AudioSource>();
  source.mixer = mainMix;
  source.group = group;
  return source;
}

void SoundManager::ApplyVolumes() {
  mainMix->SetVolume("SFXVol", isSFXOn ? onSFXVol : AudioMixer::kSilence);
  mainMix->SetVolume("MusicVol", isMusicOn ? onMusicVol : AudioMixer::kSilence);
}

}  // namespace API::Sound

void PlaySound(SoundId sound) {
  if (sound && SoundManager::Ins) SoundManager::Ins->PlaySFX(sound, false);
}

}  // namespace fb
