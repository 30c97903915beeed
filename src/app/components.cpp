/*
 * Builds the registry of component types that templates are resolved against, and hands out that
 * same constant object on each call. App, ad and UI types are added here directly, while runtime,
 * mechanics and screens each fill in their own share through a function that takes the registry.
 */
#include "app/components.h"

#include "mechanics/families.h"
#include "platform/desktop/house_ads/house_ad_views.h"
#include "runtime/components.h"
#include "screens/components.h"
#include "services/ads/ad_manager.h"
#include "services/log_event_manager.h"
#include "services/notifications/alarm_manager.h"
#include "services/remote_config_manager.h"
#include "services/sound_manager.h"
#include "services/vibrate_manager.h"
#include "ui/canvas_manager.h"
#include "ui/native_ads_controller.h"
#include "ui/update_canvas_safe_size.h"

namespace fb {

const Registry& GameComponents() {
  // Filled on the first call and const from then on, so callers may hold on to the reference.
  static const Registry all = [] {
    Registry registry;
    registry.Add<SoundManager, VibrateManager, QornExtension::Common::TakeScreenShot>();
    registry.Add<AdManager, RemoteConfigManager, LogEventManager, AlarmManager, NativeAdsController>();
    registry.Add<HouseAdBoard, HouseAdView, HouseAdScreen>();

    registry.Add<BaseUIMenu, CanvasManager, UpdateCanvasSafeSize>();

    RegisterRuntime(registry);
    RegisterMechanics(registry);
    RegisterScreens(registry);
    return registry;
  }();
  return all;
}

}  // namespace fb
