/*
 * Hands one registry to each family in turn, so that a single call registers them all; a new
 * family needs its own line here.
 */
#include "mechanics/families.h"

namespace fb {

void RegisterMechanics(Registry& registry) {
  RegisterDragSlots(registry);
  RegisterDragTools(registry);
  RegisterDragPull(registry);
  RegisterTap(registry);
  RegisterHold(registry);
  RegisterRotate(registry);
  RegisterTiming(registry);
  RegisterPins(registry);
  RegisterSortMerge(registry);
  RegisterMatching(registry);
  RegisterGridBoards(registry);
  RegisterShooting(registry);
  RegisterAimThrow(registry);
  RegisterArcade(registry);
}

}  // namespace fb
