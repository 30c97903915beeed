#pragma once

namespace fb {

class Registry;

void RegisterRuntime(Registry& registry);

}  // namespace fb
