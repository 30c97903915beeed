#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterArcade(Registry&) {}

}  // namespace fb
