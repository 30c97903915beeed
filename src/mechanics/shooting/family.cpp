#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterShooting(Registry&) {}

}  // namespace fb
