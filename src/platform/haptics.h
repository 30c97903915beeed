#pragma once

namespace fb {

/// Whatever the device can shake.
class Haptics {
 public:
  virtual ~Haptics() = default;

  /// One short buzz.
  virtual void Pulse() = 0;
};

}  // namespace fb
