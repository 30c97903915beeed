#pragma once

#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

// Effects that change how their targets are drawn. Times are seconds.

namespace fb {

/// Steps an image through sprites. A new play goes on from the sprite that the last one reached.
class ChangeSpriteEffectController : public BaseGameplayEffectController {
 public:
  std::vector<Sprite> sprites;
  float timeBetweenChange = 0;
  /// Completes after the last sprite; a looping one completes at once.
  bool notLoop = false;
  Ref<Image> target;  ///< unless set, the image of the first of `targets`

  void Play(Callback onComplete) override;
  void Stop() override { CancelCalls(); }
  bool Completes() const override { return true; }
  void OnLoaded() override;
  void Validate(Checker& check) const override;

  COMPONENT(ChangeSpriteEffectController, BaseGameplayEffectController, sprites, timeBetweenChange, notLoop,
            target)

 private:
  void ChangeLater();
  void ChangeSprite();

  int curSpriteId = 0;
  Callback onComplete;
};

/// Fades the graphic and the canvas group of every target. Stop does not halt it.
class ColorAlphaEffectController : public BaseGameplayEffectController {
 public:
  float startAlpha = 1, endAlpha = 0;
  float runTime = 0.1f;

  void Play(Callback onComplete) override;
  bool Completes() const override { return true; }

  COMPONENT(ColorAlphaEffectController, BaseGameplayEffectController, startAlpha, endAlpha, runTime)
};

/// Fills an image from empty, changing its colour on the way.
class FillEffectController : public BaseGameplayEffectController {
 public:
  struct ChangeColorData {
    float ChangeToPercent = 0;  ///< the fill, 0 to 1, from which the colour holds
    fb::Color Color;

    RECORD(ChangeToPercent, Color)
  };

  std::vector<ChangeColorData> changeColorData;
  float fillTime = 0;

  void Play(Callback onComplete) override;
  bool Completes() const override { return true; }
  void Validate(Checker& check) const override;

  COMPONENT(FillEffectController, BaseGameplayEffectController, changeColorData, fillTime)

 private:
  void Recolor();

  Ref<Image> fillTarget;
};

/// Scrolls a raw image by one frame's worth each time it is played.
class ScrollImageEffectController : public BaseGameplayEffectController {
 public:
  Vec2 speed{0};  ///< pictures a second

  void Play(Callback onComplete) override;
  void Validate(Checker& check) const override;

  COMPONENT(ScrollImageEffectController, BaseGameplayEffectController, speed)
};

/// Keeps a line between two objects.
class LineEffectController : public Component {
 public:
  Required<Object> startPos, endPos;
  Required<LineRenderer> line;

  void Start() override { line->points = {startPos->position(), endPos->position()}; }
  void Update() override;

  COMPONENT(LineEffectController, Component, startPos, endPos, line)
};

}  // namespace fb
