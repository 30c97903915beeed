#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterTiming(Registry&) {}

}  // namespace fb
