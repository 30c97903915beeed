#pragma once

#include "platform/haptics.h"

namespace fb {

/// Shakes the game controllers that are plugged in, if any.
class Rumble : public Haptics {
 public:
  Rumble();
  ~Rumble() override;

  void Pulse() override;

 private:
  bool available_;
};

}  // namespace fb
