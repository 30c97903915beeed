#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterDragPull(Registry&) {}

}  // namespace fb
