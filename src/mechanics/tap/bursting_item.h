#pragma once

#include "engine/particles/particle_system.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// Base of the items that throw out particles where they are tapped.
class BurstingItem : public TappedItem {
 public:
  /// The pool of bursts. It grows by copies of the first, under `effectParent`.
  std::vector<Ref<ParticleSystem>> effects;
  Required<Object> effectParent;

  /// A burst that is not playing.
  ParticleSystem& GetEffect();

  void Validate(Checker& check) const override { check.NotEmpty(effects); }

  COMPONENT(BurstingItem, TappedItem, effects, effectParent)

 protected:
  void BurstAt(Vec2 pos);
};

}  // namespace fb
