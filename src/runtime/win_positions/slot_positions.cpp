/*
 * Win positions that answer a hit by changing a picture, hiding an icon, playing an effect or
 * adding to a count. Each stops accepting when it is done, and the one with an effect can accept
 * again after a set time. The two AddCheckTime methods return true to tell the caller that the
 * position is finished.
 */
#include "runtime/win_positions/slot_positions.h"

namespace fb {

void ChangeSpriteWinPosCheck::Setup() {
  WinPosCheck::Setup();
  image->sprite = sprites[0];
}

void ChangeSpriteWinPosCheck::AddStep() {
  image->sprite = sprites[1];
  SetAccepting(false);
}

void ChangeSpriteWinPosCheck::Validate(Checker& check) const {
  WinPosCheck::Validate(check);
  check.AtLeast(sprites, 2);
}

// Gives the slot a new item; the closing Setup shows the icon again that AddStep hid.
void CollectItemWinPosCheck::SetSprite(const Sprite& sprite, int id) {
  posId = id;
  icon->sprite = sprite;
  icon->SetNativeSize();
  if (colliderType == ColliderType::Circle) {
    // The radius is a little under half the shorter side: a sprite of 100 by 150 gets 40. The cast
    // is unchecked and relies on Validate having matched colliderType to the collider.
    static_cast<CircleCollider&>(*checkCollider).SetRadius(std::min(sprite.size.x, sprite.size.y) / 2.5f);
  } else {
    static_cast<BoxCollider&>(*checkCollider).SetSize(sprite.size);
  }
  Setup();
}

void CollectItemWinPosCheck::Setup() {
  WinPosCheck::Setup();
  icon->SetEnabled(true);
}

void CollectItemWinPosCheck::AddStep() {
  icon->SetEnabled(false);
  SetAccepting(false);
}

void CollectItemWinPosCheck::Validate(Checker& check) const {
  const bool matches = colliderType == ColliderType::Circle
                           ? dynamic_cast<CircleCollider*>(checkCollider.get()) != nullptr
                           : dynamic_cast<BoxCollider*>(checkCollider.get()) != nullptr;
  check.That(matches, colliderType, "must be the shape of checkCollider");
}

void MultiWinPosCheck::AddStep() {
  // The hit that brings the count up to the number of winPos entries completes the position.
  if (++curId < std::ssize(winPos)) return;
  PlayEffect(onComplete);
  SetAccepting(false);
}

void MultiWinPosCheck::Validate(Checker& check) const {
  WinPosCheck::Validate(check);
  check.NotEmpty(winPos);
}

void PlayEffectWinPosCheck::AddStep() {
  effect->Play();
  SetAccepting(false);
  // With a time of 0 or less no stop is scheduled, and the position stays closed.
  if (stopEffectTime > 0) CallLater("StopEffect", stopEffectTime, [this] { StopEffect(); });
}

void PlayEffectWinPosCheck::StopEffect() {
  effect->Stop();
  SetAccepting(true);
}

bool CleanWinPosCheck::AddCheckTime() {
  if (++curNum < numNeed) return false;
  SetAccepting(false);
  return true;
}

bool EraseWinPosCheck::AddCheckTime(float addTime) {
  countDown += addTime;
  // The target fades as time adds up: with a checkTime of 2, 0.5 seconds leave an alpha of 0.75.
  // The last addition may overshoot, hence the floor at 0.
  target->color = kWhite.WithAlpha(std::max(0.f, 1 - countDown / checkTime));
  if (countDown <= checkTime) return false;
  SetAccepting(false);
  return true;
}

void EraseWinPosCheck::Setup() {
  WinPosCheck::Setup();
  target->color = kWhite;
}

void EraseWinPosCheck::Validate(Checker& check) const {
  WinPosCheck::Validate(check);
  // AddCheckTime divides by it.
  check.Positive(checkTime);
}

}  // namespace fb
