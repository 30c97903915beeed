/*
 * Sorts the view's shape into a device type and leads the player to a review, a share or more
 * games. The more-games link is kept in the platform's store and read afresh at each call.
 */
#include "services/static_class.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "services/rate_app_ext.h"

namespace fb {
namespace {

constexpr char kStorePage[] = "https://play.google.com/store/apps/details?id=";

}  // namespace

// The portrait limits are about the inverse of the landscape ones: 1920x1080 gives 1.78, just past
// 1.775, and 1080x1920 gives 0.5625, just under 0.5634, so both are Normal. A 4:3 view is a Tablet
// either way up, at 1.333 or 0.75.
DeviceType StaticClass::GetCurDeviceType() {
  const float aspect = Scene::Current().view().aspect();
  if (aspect > 1) {
    if (aspect >= 2) return DeviceType::Long;
    return aspect >= 1.3333334f && aspect < 1.775f ? DeviceType::Tablet : DeviceType::Normal;
  }
  if (aspect <= 0.5f) return DeviceType::Long;
  return aspect <= 0.5633803f ? DeviceType::Normal : DeviceType::Tablet;
}

std::string StaticClass::MoreGameLink() { return platform().store->GetString(MORE_GAME); }

void StaticClass::SetMoreGameLink(const std::string& link) { platform().store->SetString(MORE_GAME, link); }

void StaticClass::RateApp() {
  RateAppExt::Instance().ShowInAppReview();
  platform().store->SetInt(RATE, 1);
}

void StaticClass::ShareApp() {
  // The store's page on the web, which opens wherever the message is read, not only in the store's app.
  if (IsAndroid()) platform().links->Share(kStorePage + platform().applicationId);
}

void StaticClass::MoreGame() {
  const std::string link = MoreGameLink();
  link.empty() ? RateApp() : platform().links->Open(link);
}

std::string StaticClass::CheckStringLogEvent(std::string str) {
  std::ranges::replace(str, ' ', '_');
  return str;
}

}  // namespace fb
