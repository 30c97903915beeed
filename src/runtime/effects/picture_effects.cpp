/*
 * Changes how targets are drawn: sprite, alpha, fill, texture offset or the ends of a line. Sprite
 * steps are delayed calls that arm each other until Stop cancels them, fades and fills run as
 * tweens, and scrolling advances only when played. The line follows its objects in Update and
 * needs no play.
 */
#include "runtime/effects/picture_effects.h"

#include "engine/render/mask.h"
#include "engine/render/raw_image.h"

namespace fb {

void ChangeSpriteEffectController::Play(Callback done) {
  BaseGameplayEffectController::Play();
  ChangeLater();
  if (notLoop) {
    onComplete = std::move(done);
  } else {
    Call(done);
  }
}

void ChangeSpriteEffectController::OnLoaded() {
  BaseGameplayEffectController::OnLoaded();
  // The base call above must come first, since it fills an empty targets list. Here target is the
  // image field, which hides the base's target().
  if (!target) target = targets.front()->Get<Image>();
}

void ChangeSpriteEffectController::Validate(Checker& check) const {
  check.NotEmpty(sprites);
  check.That(target, "needs an Image to change");
}

void ChangeSpriteEffectController::ChangeLater() {
  CallLater("ChangeSprite", timeBetweenChange, [this] { ChangeSprite(); });
}

void ChangeSpriteEffectController::ChangeSprite() {
  // The index moves before it is used, so the first change shows sprite 1. With three sprites the
  // third change either completes or, when looping, goes back to sprite 0.
  if (++curSpriteId >= std::ssize(sprites)) {
    if (notLoop) return Call(onComplete);
    curSpriteId = 0;
  }
  target->sprite = sprites[curSpriteId];
  ChangeLater();
}

void ColorAlphaEffectController::Play(Callback onComplete) {
  BaseGameplayEffectController::Play();
  Sequence together = tween().Sequence();
  for (const Object* each : targets) {
    // An object with both a graphic and a canvas group has both faded, and their alphas multiply
    // on screen if the group holds the graphic.
    if (Graphic* graphic = each->Get<Graphic>()) {
      graphic->color.a = startAlpha;
      together.Insert(0, tween().Fade(*graphic, endAlpha, runTime).Linear());
    }
    if (CanvasGroup* group = each->Get<CanvasGroup>()) {
      group->alpha = startAlpha;
      together.Insert(0, tween().Fade(*group, endAlpha, runTime).Linear());
    }
  }
  together.OnComplete(std::move(onComplete));
}

void FillEffectController::Play(Callback onComplete) {
  BaseGameplayEffectController::Play();
  fillTarget = target().Get<Image>();
  fillTarget->color = changeColorData.front().Color;
  fillTarget->fillAmount = 0;
  effectTween = tween()
                    .Fill(*fillTarget, 1, fillTime)
                    .OnUpdate([this] { Recolor(); })
                    .OnComplete(std::move(onComplete));
}

void FillEffectController::Validate(Checker& check) const {
  // Recolor reads the second entry without a test; the first only gives the colour at the start,
  // and its ChangeToPercent is not used.
  check.AtLeast(changeColorData, 2);
  check.Has<Image>(target());
}

void FillEffectController::Recolor() {
  const float fill = fillTarget->fillAmount;
  if (fill < changeColorData[1].ChangeToPercent || fill > changeColorData.back().ChangeToPercent) return;
  for (size_t i = 1; i < changeColorData.size(); ++i) {
    // The last match wins, so the entries must rise. With thresholds 0, 0.3, 0.6 and 0.9, a fill
    // of 0.7 takes the colour of the 0.6 entry.
    if (changeColorData[i].ChangeToPercent <= fill) fillTarget->color = changeColorData[i].Color;
  }
}

void ScrollImageEffectController::Play(Callback) {
  BaseGameplayEffectController::Play();
  // A reference, so the additions below change the image itself.
  Rect& uv = target().Get<RawImage>()->uvRect;
  uv.x += speed.x * deltaTime();
  uv.y += speed.y * deltaTime();
}

void ScrollImageEffectController::Validate(Checker& check) const { check.Has<RawImage>(target()); }

void LineEffectController::Update() {
  const auto follow = [](Vec2& point, const Object& end) {
    // An end that has moved 0.1 or less is left alone, so a point may trail its object by that
    // much.
    if (distance(point, end.position()) > 0.1f) point = end.position();
  };
  // Makes both indexes below valid whatever the line held before.
  line->points.resize(2);
  follow(line->points[0], *startPos);
  follow(line->points[1], *endPos);
}

}  // namespace fb
