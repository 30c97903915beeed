#pragma once

#include <memory>

#include "platform/key_value_store.h"
#include "platform/mailbox.h"

namespace fb {

class Haptics;
class NetworkState;

/// Everything outside the game, one interface for each service. It is made before the scene and outlives it;
/// a member may be replaced until the scene is made.
struct Platform {
  Platform();
  ~Platform();

  /// Once a frame, before the scene steps: delivers the answers that have come in.
  void Pump();

  Mailbox mailbox;
  /// The game has left the screen (false) or is back on it (true).
  Event<bool> onForegroundChange;

  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<NetworkState> network;
};

/// The platform that is alive. Throws if there is none.
Platform& platform();

}  // namespace fb
