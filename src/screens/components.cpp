#include "screens/components.h"

#include "engine/templates/registry.h"

namespace fb {

void RegisterScreens(Registry&) {}

}  // namespace fb
