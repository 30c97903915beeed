#pragma once

#include <string>

namespace fb {

/// Hands links and messages to other programs.
class Links {
 public:
  virtual ~Links() = default;

  /// Links may come from outside, so any but a web or store link is refused, with a warning.
  void Open(const std::string& url);
  /// Offers plain text for passing on.
  virtual void Share(const std::string& text) = 0;

 private:
  virtual void Launch(const std::string& url) = 0;
};

}  // namespace fb
