#pragma once

#include "engine/templates/node.h"

namespace fb {

class Assets;

/// A template with every `use` written out and every `$parameter` filled in. Throws a Fault.
Node ExpandTemplate(const Node& document, Assets& assets);

}  // namespace fb
