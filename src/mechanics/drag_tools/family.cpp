#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterDragTools(Registry&) {}

}  // namespace fb
