#pragma once

#include "platform/ad_network.h"
#include "platform/mailbox.h"

namespace fb {

/// Serves house ads as app-open ads, interstitials and native ads.
class HouseNetwork : public AdNetwork {
 public:
  explicit HouseNetwork(Mailbox& mailbox) : mailbox_(mailbox) {}

  /// They never come on another.
  void RaiseEventsOnMainThread() override {}
  void Initialize(Callback done) override { mailbox_.Post(std::move(done)); }
  std::string Name() const override { return "house_network"; }

  void LoadAppOpen(const std::string& unitId, AdLoadHandler<FullScreenAd> done) override;
  void LoadInterstitial(const std::string& unitId, AdLoadHandler<FullScreenAd> done) override;
  void LoadNative(const std::string& unitId, AdLoadHandler<NativeAd> done) override;

 private:
  Mailbox& mailbox_;
};

}  // namespace fb
