#pragma once

#include <functional>
#include <string>

#include "engine/math.h"

namespace fb {

enum class BidKind { Banner, Interstitial, Video };

struct BidRequest {
  BidKind kind = BidKind::Banner;
  std::string slotId;
  Vec2i size{0};  ///< device-independent pixels; an interstitial has none
};

struct Bid {
  bool succeeded = false;
  /// The response, or else the error, in the form that the bidder's mediation adapter reads.
  std::string payload;

  /// The local extra of a mediation unit under which that adapter looks for it.
  const char* extraKey() const { return succeeded ? "bid_response" : "bid_error"; }
};

/// Bids for a slot before the mediation service fills it.
class AdBidder {
 public:
  virtual ~AdBidder() = default;

  /// `mediationName` is the service that it bids for.
  virtual void Initialize(const std::string& appId, const std::string& mediationName) = 0;
  /// Always answers, if only with an error, and also when it has not been initialised.
  virtual void RequestBid(const BidRequest& request, std::function<void(const Bid&)> done) = 0;
};

}  // namespace fb
