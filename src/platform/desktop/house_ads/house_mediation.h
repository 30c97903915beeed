#pragma once

#include <map>
#include <optional>

#include "platform/ad_bidder.h"
#include "platform/ad_mediation.h"
#include "platform/mailbox.h"

namespace fb {

class HouseAdView;

/// Fills every unit with a house ad.
class HouseMediation : public AdMediation, public Trackable {
 public:
  explicit HouseMediation(Mailbox& mailbox) : mailbox_(mailbox) {}

  void Initialize(const std::string& sdkKey) override;
  std::string Name() const override { return "house_mediation"; }
  std::string CountryCode() const override { return "ZZ"; }  // unknown
  /// The banner strip is a phone's, whatever the window's shape.
  bool IsTablet() const override { return false; }
  /// Writes the state of each unit to the log.
  void ShowDebugger() override;

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId) override;

  void Create(AdFormat format, const std::string& unitId, BannerPos position) override;
  void Hide(const std::string& unitId) override;
  void Move(const std::string& unitId, BannerPos position) override;
  void SetWidth(const std::string& unitId, int width) override;
  void SetBackground(const std::string& unitId, Color color) override;

  // House ads have no partners and no auction, and change only when they are loaded.
  void SetPartnerDataProcessing(const std::vector<std::string>&, int, int) override {}
  void SetLocalExtra(const std::string&, const std::string&, const std::string&) override {}
  void StopAutoRefresh(const std::string&) override {}

 private:
  struct Unit {
    AdFormat format = AdFormat::Banner;
    bool ready = false;  ///< it holds an ad that nobody has seen yet

    // Banners and rectangles.
    bool shown = false;
    BannerPos position = BannerPos::BottomCenter;
    std::optional<int> width;
    Color background;
    Ref<HouseAdView> view;  ///< none before the first load
  };

  void FinishLoad(AdFormat format, const std::string& unitId);
  void ShowFullScreen(AdFormat format, const std::string& unitId);
  /// Brings the view of a banner or rectangle in line with its unit.
  void Refresh(const std::string& unitId);
  /// Raises the event on a later frame.
  void Post(Event<const AdInfo&> AdEvents::*event, AdFormat format, const std::string& unitId);

  Mailbox& mailbox_;
  bool initialized_ = false;
  std::map<std::string, Unit> units_;
};

/// Bids for every slot, once it has been initialised.
class HouseBidder : public AdBidder {
 public:
  explicit HouseBidder(Mailbox& mailbox) : mailbox_(mailbox) {}

  void Initialize(const std::string&, const std::string&) override { initialized_ = true; }
  void RequestBid(const BidRequest& request, std::function<void(const Bid&)> done) override;

 private:
  Mailbox& mailbox_;
  bool initialized_ = false;
};

}  // namespace fb
