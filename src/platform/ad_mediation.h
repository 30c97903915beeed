#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/math.h"
#include "platform/ad_error.h"

namespace fb {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec };

enum class BannerPos {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

struct AdInfo {
  std::string networkName, unitId, format, placement;
  double revenue = 0;  ///< dollars
};

/// What happens to the units of one format. In one showing, `rewardReceived` comes before `hidden`.
struct AdEvents {
  Event<const AdInfo&> loaded, displayed, clicked, revenuePaid, rewardReceived, hidden;
  Event<const std::string& /*unitId*/, const AdError&> loadFailed, displayFailed;
};

/// The service that fills interstitial, rewarded, banner and rectangle units from whichever network pays
/// best. Its events come on the main thread, never inside the call that caused them.
class AdMediation {
 public:
  Event<> onReady;

  virtual ~AdMediation() = default;

  AdEvents& events(AdFormat format) { return events_[static_cast<int>(format)]; }

  /// For the partner network's adapter; set before Initialize.
  virtual void SetPartnerDataProcessing(const std::vector<std::string>& options, int country, int state) = 0;
  virtual void Initialize(const std::string& sdkKey) = 0;

  /// The service's own name, for reports.
  virtual std::string Name() const = 0;
  virtual std::string CountryCode() const = 0;
  virtual bool IsTablet() const = 0;
  /// The service's own report for developers, if it has one.
  virtual void ShowDebugger() {}

  /// Goes with the unit's next load.
  virtual void SetLocalExtra(const std::string& unitId, const std::string& key, const std::string& value) = 0;
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  /// A full-screen ad is used up by this. A banner or rectangle stays until hidden.
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  // Banners and rectangles only.

  /// Makes the unit, hidden, and starts its first load.
  virtual void Create(AdFormat format, const std::string& unitId, BannerPos position) = 0;
  virtual void Hide(const std::string& unitId) = 0;
  virtual void Move(const std::string& unitId, BannerPos position) = 0;
  /// In device-independent pixels, of which a phone has about 360 across.
  virtual void SetWidth(const std::string& unitId, int width) = 0;
  virtual void SetBackground(const std::string& unitId, Color color) = 0;
  virtual void StopAutoRefresh(const std::string& unitId) = 0;

 private:
  std::array<AdEvents, 4> events_;
};

}  // namespace fb
