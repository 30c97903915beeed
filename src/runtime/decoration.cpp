/*
 * Starts looping tweens when their component is enabled, chains skeleton clips, and turns the
 * clips' named events into sounds or shown and hidden objects.
 */
#include "runtime/decoration.h"

#include "runtime/game_manager.h"
#include "services/sound_manager.h"

namespace fb {

void LoopAnimController::OnLoaded() {
  if (!target) target = &object();
}

void MoveAnimController::OnEnable() {
  // Each enabling begins at startPos, wherever an interrupted run left the target.
  target->SetAnchoredPosition(startPos);
  effectTween = tween().AnchoredMove(*target, endPos, time).SetEase(ease).SetLoops(loopTime);
}

void ScaleAnimController::OnEnable() {
  target->SetScale(startScale);
  // Both ends must be nonzero for a random delay; otherwise x alone counts, so (0, 3) waits 0
  // seconds and (2, 0) waits 2.
  const bool ranged = randomWaitTime.x != 0 && randomWaitTime.y != 0;
  effectTween = tween()
                    .Scale(*target, endScale, time)
                    .SetEase(ease)
                    .SetLoops(loopTime, loopType)
                    .SetDelay(ranged ? random().Between(randomWaitTime) : randomWaitTime.x);
}

void AnimationEventController::OnAnimEvent(int, const std::string& e) {
  for (const AnimationEventData& entry : eventDatas) {
    // The search goes on after a match, so one event can drive several entries, in their order.
    if (entry.EventName != e) continue;
    if (entry.RunType == AnimationEventRunType::PlaySound) {
      PlaySound(entry.ExtraData);
    } else {
      SetShown(entry.InteractObject, entry.RunType == AnimationEventRunType::TurnOnObject);
    }
  }
}

void AnimationEventController::Start() {
  anim->onEvent.Subscribe(this, [this](int track, const std::string& name) { OnAnimEvent(track, name); });
}

void AnimationController::PlayAnim(int id, Callback done, bool loop) {
  // There is one slot, so a new call replaces the callback of the group before.
  onComplete = std::move(done);
  PlayFrom(id, 0, loop);
}

// Each clip's end starts the next. The group must hold a clip, which Validate checks.
void AnimationController::PlayFrom(int id, size_t clip, bool loop) {
  const std::vector<ClipName>& clips = data.at(id).Anims;
  const bool last = clip + 1 == clips.size();
  anim->SetAnimation(0, clips[clip], last && loop,
                     WhileAlive([=, this] { last ? OnComplete() : PlayFrom(id, clip + 1, loop); }));
}

void DeleteLevelRenderTextureSetter::Start() { rawImage->texture = GameManager::Ins->DeleteRenderText; }

}  // namespace fb
