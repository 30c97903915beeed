#include "engine/audio/audio_device.h"

#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "engine/log.h"

namespace fb {
namespace {

constexpr int kChannelCount = 24;

int Volume(float gain) { return RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME); }

#if defined(__linux__) && !defined(__ANDROID__)
/// ALSA's complaints, which may come from the mixing thread too, are dropped.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

/// As SDL looks for a device, ALSA writes its own complaints to the terminal, eight lines of them where there
/// is no sound card. They are kept quiet, as the game says once why there is no sound. SDL loads ALSA itself,
/// so this one loads the same library, and leaves it loaded so that the handler stays set.
void QuietenAlsa() {
#if defined(__linux__) && !defined(__ANDROID__)
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (void* set = dlsym(alsa, "snd_lib_error_set_handler"))
    reinterpret_cast<int (*)(Handler)>(set)(IgnoreAlsa);
#endif
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
    return std::unique_ptr<AudioDevice>(new AudioDevice);
  }
  // SDL's audio is left running: stopping it waits a tenth of a second, and the first frame with it.
  log::Info("No sound: {}", SDL_GetError());
  return nullptr;
}

AudioDevice::AudioDevice() : channels_(Mix_AllocateChannels(kChannelCount)) {}

AudioDevice::~AudioDevice() {
  Mix_FreeMusic(stream_);
  for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice AudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
  const Voice voice = ++lastVoice_;
  if (clip.streamed) {
    Mix_FreeMusic(std::exchange(stream_, Mix_LoadMUS(clip.file.c_str())));
    streamVoice_ = voice;
    SetGain(voice, gain);
    if (stream_) Mix_PlayMusic(stream_, loop ? -1 : 1);
    return voice;
  }
  Mix_Chunk*& chunk = chunks_[clip.file];
  if (!chunk) chunk = Mix_LoadWAV(clip.file.c_str());
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel < 0) return voice;
  channels_[channel] = voice;
  SetGain(voice, gain);
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  return voice;
}

void AudioDevice::Stop(Voice voice) {
  if (voice == streamVoice_) Mix_HaltMusic();
  // A short fade, since cutting a loop off clicks; a paused channel would never get through it.
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_Paused(channel) ? Mix_HaltChannel(channel) : Mix_FadeOutChannel(channel, 40);
  }
}

void AudioDevice::SetGain(Voice voice, float gain) {
  if (voice == streamVoice_) Mix_VolumeMusic(Volume(gain));
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, Volume(gain));
}

void AudioDevice::SetPaused(Voice voice, bool paused) {
  if (voice == streamVoice_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void AudioDevice::Suspend(bool suspended) {
  suspended ? Mix_Pause(-1) : Mix_Resume(-1);
  suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

int AudioDevice::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(channels_, voice);
  return found == channels_.end() ? -1 : found - channels_.begin();
}

}  // namespace fb
