#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterPins(Registry&) {}

}  // namespace fb
