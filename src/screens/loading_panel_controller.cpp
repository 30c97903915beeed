/*
 * Takes the game from launch to the home screen in a fixed order: a short fill of the bar, the
 * remote values, the first-open ad, then home. Both fills share loadingTween, whose end also
 * serves as the time limit for the ad.
 */
#include "screens/loading_panel_controller.h"

#include "engine/log.h"
#include "services/ads/ad_manager.h"
#include "services/remote_config_manager.h"
#include "ui/canvas_manager.h"

namespace fb {

Routine LoadingPanelController::Load() {
  loadingFillBar->fillAmount = 0;
  loadingTween = tween().Fill(*loadingFillBar, 0.2f, 1);
  co_await Until([this] { return !loadingTween.alive(); });
  // Without a manager there is nothing to wait for.
  co_await Until([] { return !RemoteConfigManager::Ins || RemoteConfigManager::Ins->IsFetchComplete(); });
  co_await WaitForFirstOpenAd();

  if (AdManager::Ins) AdManager::Ins->ShowBanner(false, 0);
  CanvasManager::Ins->OpenUI(UIConfig::Home);
  Close();
}

Routine LoadingPanelController::WaitForFirstOpenAd() {
  const Ref<AdManager> ads = AdManager::Ins;
  loadingTween = tween().Fill(*loadingFillBar, 0.8f, timeLoad).SetEase(Ease::InOutSine).Unscaled();
  // Whichever comes first ends the wait: the ad has shown, or timeLoad has run out.
  co_await Until([&] { return !loadingTween.alive() || (ads && ads->ShowedFirstOpen()); });
  loadingTween.Kill();
  if (!ads) co_return;

  const bool loadedFirstOpen = ads->ShowFirstOpen();
  ads->SetShowFirstOpen(true);  // too late for one that has not begun
  log::Debug("Test True {}", loadedFirstOpen ? "True" : "False");
  if (loadedFirstOpen && !ads->ShowedFirstOpen()) co_await Until([&] { return ads->ShowedFirstOpen(); });
}

}  // namespace fb
