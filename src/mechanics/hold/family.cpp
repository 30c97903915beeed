#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterHold(Registry&) {}

}  // namespace fb
