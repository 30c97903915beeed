#pragma once

#include <memory>
#include <string>

#include "platform/key_value_store.h"
#include "platform/mailbox.h"

namespace fb {

class AdBidder;
class AdMediation;
class AdNetwork;
class Analytics;
class Attribution;
class Clock;
class Haptics;
class Links;
class NetworkState;
class Notifications;
class RemoteConfigService;
class Review;

/// Everything outside the game, one interface for each service. It is made before the scene and outlives it;
/// a member may be replaced until the scene is made.
struct Platform : Trackable {
  Platform();
  ~Platform() override;

  /// Once a frame, before the scene steps: delivers the answers that have come in.
  void Pump();

  /// The game's name as the player sees it, and the one that the store knows it by.
  std::string productName, applicationId;

  Mailbox mailbox;  ///< before the services, so that it outlives those that post to it
  /// The game has left the screen (false) or is back on it (true).
  Event<bool> onForegroundChange;

  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<NetworkState> network;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<AdMediation> mediation;
  std::unique_ptr<AdNetwork> secondNetwork;
  std::unique_ptr<AdBidder> bidder;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Review> review;
  std::unique_ptr<Links> links;
};

/// The platform that is alive. Throws if there is none.
Platform& platform();

}  // namespace fb
