#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/line_renderer.h"
#include "engine/render/raw_image.h"
#include "engine/skeleton/skeleton_graphic.h"

// Small components that liven a level up or wire up its display. None has a say in winning or losing.

namespace fb {

/// A tween of `target`, or else of the own object, that starts afresh whenever the component is enabled.
class LoopAnimController : public Component {
 public:
  Ref<Object> target;
  float time = 1;  ///< seconds
  Ease ease = Ease::OutQuad;
  int loopTime = 0;  ///< -1 for ever

  void OnLoaded() override;
  void OnDisable() override { effectTween.Kill(); }

  COMPONENT(LoopAnimController, Component, target, time, ease, loopTime)

 protected:
  HeldTween effectTween;
};

class MoveAnimController : public LoopAnimController {
 public:
  Vec2 startPos{0}, endPos{0};  ///< anchored positions

  void OnEnable() override;

  COMPONENT(MoveAnimController, LoopAnimController, startPos, endPos)
};

class ScaleAnimController : public LoopAnimController {
 public:
  float startScale = 1, endScale = 1;
  Vec2 randomWaitTime{0};  ///< the range of the delay, in seconds; none if it begins at 0
  LoopType loopType = LoopType::Restart;

  void OnEnable() override;

  COMPONENT(ScaleAnimController, LoopAnimController, startScale, endScale, randomWaitTime, loopType)
};

enum class AnimationEventRunType { TurnOnObject, TurnOffObject, PlaySound };

struct AnimationEventData {
  std::string EventName;
  AnimationEventRunType RunType = AnimationEventRunType::TurnOnObject;
  SoundId ExtraData;
  Ref<Object> InteractObject;

  void Validate(Checker& check) const {
    RunType == AnimationEventRunType::PlaySound ? check.Set(ExtraData) : check.Set(InteractObject);
  }
  RECORD(EventName, RunType, ExtraData, InteractObject)
};

/// Answers the named events of a skeleton's clips.
class AnimationEventController : public Component {
 public:
  Required<SkeletonGraphic> anim;
  std::vector<AnimationEventData> eventDatas;

  void OnAnimEvent(int trackEntry, const std::string& e);
  void Start() override;

  COMPONENT(AnimationEventController, Component, anim, eventDatas)
};

struct AnimationData {
  std::vector<ClipName> Anims;

  void Validate(Checker& check) const { check.NotEmpty(Anims); }
  RECORD(Anims)
};

/// Plays groups of clips on a skeleton.
class AnimationController : public Component {
 public:
  Required<SkeletonGraphic> anim;
  std::vector<AnimationData> data;

  /// Plays the group's clips in order; `loop` is for the last, whose every end completes.
  void PlayAnim(int id, Callback onComplete, bool loop = false);
  void OnComplete() { Call(onComplete); }

  COMPONENT(AnimationController, Component, anim, data)

 private:
  void PlayFrom(int id, size_t clip, bool loop);

  Callback onComplete;
};

/// Shows the erase camera's picture.
class DeleteLevelRenderTextureSetter : public Component {
 public:
  Required<RawImage> rawImage;

  void Start() override;

  COMPONENT(DeleteLevelRenderTextureSetter, Component, rawImage)
};

class SetLineRendererMaskInteract : public Component {
 public:
  MaskInteraction maskInteraction = MaskInteraction::None;
  Required<LineRenderer> line;

  void Start() override { line->maskInteraction = maskInteraction; }

  COMPONENT(SetLineRendererMaskInteract, Component, maskInteraction, line)
};

/// Has no behaviour.
class UpdateUICollider : public Component {
  COMPONENT(UpdateUICollider, Component)
};

}  // namespace fb
