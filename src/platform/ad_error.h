#pragma once

#include <string>

namespace fb {

/// Why an ad could not be loaded or shown.
struct AdError {
  std::string code;  ///< a name such as "NoFill"
  std::string message;

  std::string ToString() const { return code + ": " + message; }
};

}  // namespace fb
