#pragma once

namespace fb {

class Registry;

void RegisterScreens(Registry& registry);

}  // namespace fb
