/*
 * Plays a burst at a given point, reusing one that has stopped.
 */
#include "mechanics/tap/bursting_item.h"

#include "mechanics/common/pool.h"

namespace fb {

ParticleSystem& BurstingItem::GetEffect() {
  // front() needs a first burst to copy, which Validate checks for.
  return TakeFromPool(effects, *effects.front(), *effectParent,
                      [](const ParticleSystem& burst) { return !burst.isPlaying(); });
}

void BurstingItem::BurstAt(Vec2 pos) {
  ParticleSystem& burst = GetEffect();
  burst.object().SetPosition(pos);
  burst.Play();
}

}  // namespace fb
