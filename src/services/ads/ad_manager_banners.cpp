// AdManager: the banners and the medium rectangle.

#include "engine/log.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/log_event_manager.h"

namespace fb {
namespace {

// Device-independent pixels.
constexpr Vec2i kPhoneBanner{320, 50}, kTabletBanner{728, 90}, kMrec{300, 250};
constexpr int kPhoneWidth = 350, kTabletWidth = 800;

AdMediation& Mediation() { return *platform().mediation; }

/// Remote settings may leave a list out or cut it short; the game's own are checked when they load.
template <class T>
T EntryFor(size_t bannerId, const std::vector<T>& inForce, const std::vector<T>& own) {
  // If the remote list has one entry and the game's own has two, banner 0 takes the remote entry
  // and banner 1 the game's own.
  return bannerId < inForce.size() ? inForce[bannerId] : own.at(bannerId);
}

}  // namespace

// The switch is read at each call, so a remote change takes effect at the next showing. The units
// are created whatever it says, and hiding does not depend on it.
void AdManager::ShowBanner(bool /*collapsibleBanner*/, int bannerId) {
  if (!curSetting.IsShowBanner) return log::Debug("Can't Show Banner");
  bannerLoaded = false;
  log::Debug("ShowBanner");
  if (const std::string* unit = BannerUnit(bannerId)) Mediation().Show(AdFormat::Banner, *unit);
}

void AdManager::HideBanner(bool /*collapsibleBanner*/, int bannerId) {
  if (const std::string* unit = BannerUnit(bannerId)) Mediation().Hide(*unit);
}

void AdManager::HideAllBanner() {
  for (const std::string& unit : curIdSetting.BANNER_ID_MEDIATION) Mediation().Hide(unit);
}

void AdManager::ChangeMediationBannerPos(BannerPos position, int bannerId) {
  if (const std::string* unit = BannerUnit(bannerId)) Mediation().Move(*unit, position);
}

// The pointer leads into curIdSetting and holds as long as that list is not reassigned. With two
// units, ids 0 and 1 find one, while -1 and 2 give null, which the callers treat as nothing to do.
const std::string* AdManager::BannerUnit(int bannerId) const {
  const std::vector<std::string>& units = curIdSetting.BANNER_ID_MEDIATION;
  return bannerId >= 0 && bannerId < std::ssize(units) ? &units[bannerId] : nullptr;
}

// The handlers are in place before any unit is created. From then on each answer for a unit,
// loaded or failed, schedules its next load through LoadNewBanner, so the refresh keeps itself
// going.
void AdManager::RequestMediationBanner() {
  AdEvents& on = Mediation().events(AdFormat::Banner);
  on.loaded.Subscribe(this, [this](const AdInfo& info) {
    bannerLoaded = true;
    StartRoutine(LoadNewBanner(info.unitId));
  });
  on.loadFailed.Subscribe(this, [this](const std::string& unitId, const AdError&) {
    bannerLoaded = false;
    // A failure waits the same refresh time as a success, without the growing delays of
    // RetryLater.
    StartRoutine(LoadNewBanner(unitId));
  });
  on.clicked.Subscribe(this, [](const AdInfo&) {
    if (LogEventManager::Ins) LogEventManager::Ins->OnBannerClick();
  });
  on.revenuePaid.Subscribe(this, ReportRevenue);

  const Vec2i size = Mediation().IsTablet() ? kTabletBanner : kPhoneBanner;
  // One bid is requested for all banner units together, and its payload is attached to each of
  // them.
  BidFor(curIdSetting.BANNER_ID_MEDIATION, {BidKind::Banner, curIdSetting.BIDDING_BANNER_ID, size}, [this] {
    // Ends at the first id without a unit, so an empty list creates nothing.
    for (int bannerId = 0; BannerUnit(bannerId); ++bannerId) CreateMediationBanner(bannerId);
  });
}

void AdManager::CreateMediationBanner(int bannerId) {
  // Dereferenced unchecked: the caller must pass an id that has a unit, as the loop in
  // RequestMediationBanner does.
  const std::string& unit = *BannerUnit(bannerId);
  const BannerColor color = EntryFor(bannerId, curSetting.BannerColor, androidSetting.BannerColor);
  Mediation().SetWidth(unit, Mediation().IsTablet() ? kTabletWidth : kPhoneWidth);
  Mediation().Create(AdFormat::Banner, unit,
                     EntryFor(bannerId, curSetting.BannerPos, androidSetting.BannerPos));
  // LoadNewBanner sets the pace of reloading; the mediation's own refresh would load on top of it.
  Mediation().StopAutoRefresh(unit);
  Mediation().SetBackground(unit, color == BannerColor::NoColor ? kWhite.WithAlpha(0) : Color{0, 0, 0, 1});
}

// The id is taken by value because the coroutine outlives the event that passed it. The refresh
// time is read when the wait begins, so a change applies from the next wait on, and real seconds
// keep banners refreshing while the game is paused.
Routine AdManager::LoadNewBanner(std::string unitId) {
  co_await RealSeconds(bannerRefreshTime);
  log::Debug("RefreshBannerId {}", unitId);
  Mediation().Load(AdFormat::Banner, unitId);
}

void AdManager::ShowMREC() {
  log::Debug("ShowMREC");
  Mediation().Show(AdFormat::Mrec, curIdSetting.MREC_ID_MEDIATION);
}

void AdManager::HideMREC() { Mediation().Hide(curIdSetting.MREC_ID_MEDIATION); }

void AdManager::ChangeMRECPos(BannerPos pos) { Mediation().Move(curIdSetting.MREC_ID_MEDIATION, pos); }

void AdManager::RequestMREC() {
  BidFor({curIdSetting.MREC_ID_MEDIATION}, {BidKind::Banner, curIdSetting.BIDDING_MREC_ID, kMrec},
         [this] { RequestMediationMREC(); });
}

void AdManager::RequestMediationMREC() {
  AdEvents& on = Mediation().events(AdFormat::Mrec);
  // A success ends the run of failures, so the next failure waits 2 seconds again.
  on.loaded.Subscribe(this, [this](const AdInfo&) { curRetryMrec = 0; });
  // Without fill, a reload at once would ask again in every frame, for a unit that is not even shown.
  on.loadFailed.Subscribe(this, [this](const std::string& unitId, const AdError&) {
    RetryLater("LoadMREC", curRetryMrec, [unitId] { Mediation().Load(AdFormat::Mrec, unitId); });
  });
  on.revenuePaid.Subscribe(this, ReportRevenue);
  Mediation().Create(AdFormat::Mrec, curIdSetting.MREC_ID_MEDIATION, BannerPos::BottomCenter);
}

}  // namespace fb
