#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterMatching(Registry&) {}

}  // namespace fb
