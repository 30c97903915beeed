#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterSortMerge(Registry&) {}

}  // namespace fb
