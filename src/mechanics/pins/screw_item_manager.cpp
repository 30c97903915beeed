/*
 * Holds the selection that a tap on a screw makes and a tap on a free hole spends. No hole records
 * its screw: whether it is taken is read from the colliders in a small circle round it, and from
 * the destinations of screws still under way.
 */
#include "mechanics/pins/screw_item_manager.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace fb {
namespace {

/// World units that must be clear round the middle of a hole.
constexpr float kHoleRadius = 0.2f;

}  // namespace

void ScrewItemManager::SelectScrew(ScrewItemController& screw) {
  // Must come before the assignment, or the new screw would be the one turned back in.
  UnSelectScrew();
  curSelectedScrew = &screw;
}

void ScrewItemManager::UnSelectScrew() {
  if (ScrewItemController* screw = std::exchange(curSelectedScrew, nullptr)) screw->UnSelectScrew();
}

void ScrewItemManager::MoveScrew(Vec2 pos) {
  const auto boundHere = [pos](const ScrewItemController* screw) { return screw && screw->IsBoundFor(pos); };
  // A travelling screw has its collider off, so the physics query alone would call its hole free.
  if (!curSelectedScrew || std::ranges::any_of(moved_, boundHere)) return;
  ScrewItemController* screw = std::exchange(curSelectedScrew, nullptr);
  // Entries stay after landing, but a screw that has landed is bound for nowhere and blocks no
  // hole.
  if (std::ranges::count(moved_, screw) == 0) moved_.push_back(screw);
  screw->MoveToPos(pos);
}

void ScrewHoleController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  if (IsFree()) screwManager->MoveScrew(object().position());
}

bool ScrewHoleController::IsFree() const {
  return physics().InCircle(object().position(), kHoleRadius, checkLayerMask).empty();
}

}  // namespace fb
