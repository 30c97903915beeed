/*
 * Supplies the rotate family's registration hook, which adds nothing to the registry.
 */
#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterRotate(Registry&) {}

}  // namespace fb
