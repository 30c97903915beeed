#pragma once

namespace fb {

class Registry;

/// Registers every family.
void RegisterMechanics(Registry& registry);

// Each of these is the family.cpp of its folder.
void RegisterDragSlots(Registry& registry);
void RegisterDragTools(Registry& registry);
void RegisterDragPull(Registry& registry);
void RegisterTap(Registry& registry);
void RegisterHold(Registry& registry);
void RegisterRotate(Registry& registry);
void RegisterTiming(Registry& registry);
void RegisterPins(Registry& registry);
void RegisterSortMerge(Registry& registry);
void RegisterMatching(Registry& registry);
void RegisterGridBoards(Registry& registry);
void RegisterShooting(Registry& registry);
void RegisterAimThrow(Registry& registry);
void RegisterArcade(Registry& registry);

}  // namespace fb
