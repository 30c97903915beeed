#include "mechanics/common/held_sound.h"

#include "runtime/game_manager.h"
#include "services/sound_manager.h"

namespace fb {

struct HeldSound::Loop {
  Ref<AudioSource> source;

  ~Loop() { Stop(); }
  void Stop() {
    if (AudioSource* playing = std::exchange(source, nullptr)) playing->Stop();
  }
};

void HeldSound::Play(Component& owner, SoundId sound, bool positional) {
  Stop();
  if (!sound || !SoundManager::Ins) return;
  auto loop = std::make_shared<Loop>();
  loop->source = &SoundManager::Ins->PlaySFX(sound, positional, nullptr, true);
  loop_ = loop;
  watcher_ = owner.StartRoutine(KeepWhilePlaying(owner, std::move(loop)));
}

void HeldSound::Stop() {
  if (const auto loop = loop_.lock()) loop->Stop();
  watcher_.Stop();
}

// The routine goes on while its owner is switched off, but not while it is hidden, and dies with it.
Routine HeldSound::KeepWhilePlaying(const Component& owner, [[maybe_unused]] std::shared_ptr<Loop> loop) {
  while (owner.enabled() && (!GameManager::Ins || GameManager::Ins->playing())) co_await NextFrame();
}

}  // namespace fb
