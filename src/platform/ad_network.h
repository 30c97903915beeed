#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/event.h"
#include "engine/render/sprite.h"
#include "platform/ad_error.h"

namespace fb {

class Object;

struct AdValue {
  int64_t micros = 0;  ///< millionths of the currency
  std::string currencyCode;
};

/// A loaded ad of the second network. Letting go of it destroys it, which its own handlers may do.
class NetworkAd {
 public:
  Event<const AdValue&> onPaid;
  Event<> onClicked;
  /// Describes the adapter that served it.
  std::string responseInfo;

  virtual ~NetworkAd() = default;
};

/// An app-open ad or an interstitial; it can be shown once.
class FullScreenAd : public NetworkAd {
 public:
  Event<> onOpened, onImpression, onClosed;
  Event<const AdError&> onOpenFailed;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
};

enum class NativeView { Icon, Headline, Body, Advertiser };

/// The makings of an ad that the game lays out itself.
class NativeAd : public NetworkAd {
 public:
  Sprite icon;
  std::string headline, body, advertiser;

  /// Tells the ad which object shows that part of it, so that it can count views and clicks. It may refuse.
  virtual bool RegisterView(NativeView view, Object& object) = 0;
};

/// Receives the ad, or none and the reason.
template <class Ad>
using AdLoadHandler = std::function<void(std::shared_ptr<Ad>, const AdError&)>;

/// The second ad network, which the game asks directly. Answers never come inside the call.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  /// Comes before any ad service is started.
  virtual void RaiseEventsOnMainThread() = 0;
  virtual void Initialize(Callback done) = 0;
  /// The network's own name, for reports.
  virtual std::string Name() const = 0;

  virtual void LoadAppOpen(const std::string& unitId, AdLoadHandler<FullScreenAd> done) = 0;
  virtual void LoadInterstitial(const std::string& unitId, AdLoadHandler<FullScreenAd> done) = 0;
  virtual void LoadNative(const std::string& unitId, AdLoadHandler<NativeAd> done) = 0;
};

}  // namespace fb
