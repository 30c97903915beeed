#pragma once

#include <functional>
#include <optional>
#include <string>

namespace fb {

/// Where this installation came from.
struct AttributionRecord {
  std::optional<std::string> network, campaign, creative, deviceId;
};

struct AttributionConfig {
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Info, Error };
  enum class UrlStrategy { Default, Regional };

  std::string appToken;  ///< a secret: never log it
  Environment environment = Environment::Sandbox;
  LogLevel logLevel = LogLevel::Error;
  UrlStrategy urlStrategy = UrlStrategy::Default;
  std::string defaultTracker, appSecret;
  float startDelay = 0;  ///< seconds
  bool sendInBackground = false;
  bool bufferEvents = false;
  bool openDeferredDeepLinks = false;
  bool needsCostData = false;
  bool trackPreinstall = false;
  bool readAdServicesInfo = false;
  bool readAdvertisingId = false;
  bool childDirected = false;
  bool kidsApp = false;
  bool linkMe = false;
  /// The record may be missing.
  std::function<void(const AttributionRecord*)> onChanged;
};

struct AdRevenue {
  enum class Source { Mediation, SecondNetwork };

  Source source = Source::Mediation;
  double amount = 0;
  std::string currencyCode, network, unit;
  std::optional<std::string> placement;
};

/// Ties the game's earnings to the campaign that brought the player.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace fb
