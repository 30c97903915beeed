#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterTap(Registry&) {}

}  // namespace fb
