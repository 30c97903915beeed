#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterAimThrow(Registry&) {}

}  // namespace fb
