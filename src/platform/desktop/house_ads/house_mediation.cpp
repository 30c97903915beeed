/*
 * Plays the part of an ad mediation service with ads drawn in the game's own scene. Results go out
 * through the mailbox, so callers get them after their call has returned, as they would from a
 * real network. Full-screen ads are loaded, then used up by one Show. Banners and rectangles keep
 * a view whose settings live in the Unit, and Refresh copies them to the view after each change.
 * The bidder answers through the mailbox too.
 */
#include "platform/desktop/house_ads/house_mediation.h"

#include "engine/log.h"
#include "platform/desktop/house_ads/house_ad_views.h"

namespace fb {
namespace {

constexpr float kCanvasPerDevicePixel = 2;

struct FormatFacts {
  const char* name;
  const char* path;
  double revenue;  ///< make-believe dollars an impression, so that the reports have something to carry
};

// The format's numeric value is the index, so the rows must stay in the order of AdFormat.
const FormatFacts& Facts(AdFormat format) {
  static constexpr FormatFacts kFacts[] = {{"interstitial", "ads/interstitial", 0.005},
                                           {"rewarded", "ads/rewarded", 0.01},
                                           {"banner", "ads/banner", 0.0002},
                                           {"rectangle", "ads/rectangle", 0.0005}};
  return kFacts[static_cast<int>(format)];
}

bool IsFullScreen(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

Vec2 AnchorOf(BannerPos position) {
  // Indexed by BannerPos, so the order here must match that enum.
  static constexpr Vec2 kAnchors[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0.5f, 0.5f}, {0, 0.5f},
                                      {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
  return kAnchors[static_cast<int>(position)];
}

}  // namespace

void HouseMediation::Initialize(const std::string& /*sdkKey*/) {
  mailbox_.Post([this] {
    initialized_ = true;
    onReady.Raise();
  });
}

void HouseMediation::ShowDebugger() {
  for (const auto& [id, unit] : units_) {
    log::Info("{} ({}): {}", id, Facts(unit.format).name, unit.ready ? "loaded" : "empty");
  }
}

void HouseMediation::Load(AdFormat format, const std::string& unitId) {
  mailbox_.Post([=, this] { FinishLoad(format, unitId); });
}

void HouseMediation::FinishLoad(AdFormat format, const std::string& unitId) {
  HouseAdBoard* board = initialized_ ? HouseAdBoard::Current() : nullptr;
  // This already runs from the mailbox, so the failure can be raised directly.
  if (!board) return events(format).loadFailed.Raise(unitId, {"NoFill", "there are no house ads"});
  Unit& unit = units_[unitId];
  // Refresh and ShowDebugger later know the format only from here.
  unit.format = format;
  unit.ready = true;
  Post(&AdEvents::loaded, format, unitId);
  if (IsFullScreen(format)) return;

  // The view is made at the first load and reused after that, so clicks are subscribed once and a
  // reload only changes the campaign.
  if (!unit.view && (unit.view = board->AddBanner(Facts(format).path))) {
    unit.view->link->onClick.Subscribe(this, [=, this] { Post(&AdEvents::clicked, format, unitId); });
  }
  if (unit.view) unit.view->Present(board->NextCampaign());
  // Applies whatever was set before the view existed. If the unit is already shown, this also
  // counts the impression of the new ad.
  Refresh(unitId);
}

bool HouseMediation::IsReady(const std::string& unitId) const {
  // A const map has no operator[], and asking about an unknown unit must not add it.
  return units_.contains(unitId) && units_.at(unitId).ready;
}

void HouseMediation::Show(AdFormat format, const std::string& unitId) {
  if (IsFullScreen(format)) return ShowFullScreen(format, unitId);
  units_[unitId].shown = true;
  Refresh(unitId);
}

void HouseMediation::ShowFullScreen(AdFormat format, const std::string& unitId) {
  // The ad is spent even if the screen then fails to open, so another Load is needed before the
  // next Show.
  const bool ready = std::exchange(units_[unitId].ready, false);
  HouseAdScreen* screen = ready ? HouseAdBoard::Current()->OpenScreen(Facts(format).path) : nullptr;
  if (!screen) {
    return mailbox_.Post([=, this] {
      events(format).displayFailed.Raise(unitId, {"CannotShow", "the house ad cannot be shown now"});
    });
  }
  Post(&AdEvents::displayed, format, unitId);
  Post(&AdEvents::revenuePaid, format, unitId);
  screen->link->onClick.Subscribe(this, [=, this] { Post(&AdEvents::clicked, format, unitId); });
  screen->onClose.Subscribe(this, [=, this](bool watched) {
    // The reward is posted ahead of `hidden`, and only for an ad watched to the end.
    if (watched) Post(&AdEvents::rewardReceived, format, unitId);
    Post(&AdEvents::hidden, format, unitId);
  });
}

void HouseMediation::Create(AdFormat format, const std::string& unitId, BannerPos position) {
  // The position is stored first, so that the view appears in its place when the load finishes.
  Move(unitId, position);
  Load(format, unitId);
}

void HouseMediation::Hide(const std::string& unitId) {
  units_[unitId].shown = false;
  Refresh(unitId);
}

void HouseMediation::Move(const std::string& unitId, BannerPos position) {
  units_[unitId].position = position;
  Refresh(unitId);
}

void HouseMediation::SetWidth(const std::string& unitId, int width) {
  units_[unitId].width = width;
  Refresh(unitId);
}

void HouseMediation::SetBackground(const std::string& unitId, Color color) {
  units_[unitId].background = color;
  Refresh(unitId);
}

void HouseMediation::Refresh(const std::string& unitId) {
  Unit& unit = units_[unitId];
  // Before the first load there is nothing to draw on; the settings stay in the unit until
  // FinishLoad refreshes it.
  if (!unit.view) return;
  Object& object = unit.view->object();
  const Vec2 anchor = AnchorOf(unit.position);
  // Anchor and pivot are the same point, so the view sits flush with that edge or corner whatever
  // its size.
  object.SetAnchors(anchor, anchor);
  object.SetPivot(anchor);
  // A width of 320 becomes 640 canvas units; the height stays the template's.
  if (unit.width) object.SetSize({*unit.width * kCanvasPerDevicePixel, object.size().y});
  // The strip keeps the game's ink and takes only the opacity.
  if (unit.view->backdrop) unit.view->backdrop->color.a = unit.background.a;
  object.SetShown(unit.shown);
  // Clearing `ready` pays each loaded ad once: hiding and showing it again earns nothing until the
  // next load.
  if (unit.shown && std::exchange(unit.ready, false)) Post(&AdEvents::revenuePaid, unit.format, unitId);
}

void HouseMediation::Post(Event<const AdInfo&> AdEvents::*event, AdFormat format, const std::string& unitId) {
  // Built now and captured by value, since the caller's strings may be gone when the event is
  // raised.
  const AdInfo info{.networkName = "house",
                    .unitId = unitId,
                    .format = Facts(format).name,
                    .revenue = Facts(format).revenue};
  mailbox_.Post([=, this] { (events(format).*event).Raise(info); });
}

void HouseBidder::RequestBid(const BidRequest& request, std::function<void(const Bid&)> done) {
  // The bid is settled at the time of the request, so initialising before the answer arrives does
  // not change it. The second field carries the slot, or the reason when there is no bid.
  mailbox_.Post(std::bind_front(done, Bid{initialized_, initialized_ ? request.slotId : "not initialised"}));
}

}  // namespace fb
