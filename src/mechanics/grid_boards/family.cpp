#include "engine/templates/registry.h"
#include "mechanics/families.h"

namespace fb {

void RegisterGridBoards(Registry&) {}

}  // namespace fb
