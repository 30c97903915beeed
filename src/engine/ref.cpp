/*
 * Keeps the throw behind Ref's dereference out of the header.
 */
#include "engine/ref.h"

#include <stdexcept>

namespace fb {

void ThrowEmptyRef() { throw std::logic_error("followed a reference that is not set or was destroyed"); }

}  // namespace fb
