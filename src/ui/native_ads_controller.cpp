/*
 * Runs a cycle of request, answer and delayed new request while the card is enabled. Enabling
 * starts it: before the first ad by waiting for the ad manager, and after that with the reload
 * delay. Success and failure both end in RequestAgainLater, which keeps a single call pending. The
 * first ad sets isInited, on which WaitTurnOn waits.
 */
#include "ui/native_ads_controller.h"

#include "engine/log.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/log_event_manager.h"

namespace fb {

void NativeAdsController::Start() { LoadedGroup->Hide(); }

void NativeAdsController::OnEnable() {
  if (isInited) {
    // The card still holds its last ad, so a new one can wait the usual reload time instead of
    // being asked for at once.
    RequestAgainLater();
  } else {
    StartRoutine(WaitInitAds());
  }
}

void NativeAdsController::OnDisable() {
  StopAllRoutines();
  // Hiding an object ends its routines but not its delayed calls, so a pending request has to be
  // cancelled here.
  CancelCalls();
}

Routine NativeAdsController::WaitInitAds() {
  co_await Until([] { return AdManager::Ins && AdManager::Ins->IsAdsInited(); });
  RequestNativeAds();
}

Routine NativeAdsController::WaitTurnOn() {
  co_await Until([&] { return isInited; });
  TurnOn();
}

void NativeAdsController::RequestNativeAds() {
  log::Debug("StartLoadNativeAds");
  const auto onResult = [this](std::shared_ptr<NativeAd> ad, const AdError& error) {
    ad ? HandleNativeAdLoaded(std::move(ad)) : HandleNativeAdFailedToLoad(error);
  };
  platform().secondNetwork->LoadNative(AdManager::Ins->GetNativeAdsId(), WhileAlive(onResult));
}

void NativeAdsController::RequestAgainLater() {
  // An answer can arrive after the card was hidden, or hidden and shown again. It must start no second cycle.
  CancelCalls();
  if (!active()) return;
  CallLater("RequestNativeAds", AdManager::Ins->GetNativeAdsReloadTime(), [this] { RequestNativeAds(); });
}

void NativeAdsController::HandleNativeAdFailedToLoad(const AdError& error) {
  log::Debug("LoadNativeError {}", error.ToString());
  RequestAgainLater();
}

void NativeAdsController::HandleNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
  log::Debug("LoadedNativeAds");
  nativeAd = std::move(ad);
  nativeAd->onPaid.Subscribe(this, [this](const AdValue& value) { NativeAd_OnPaidEvent(value); });

  icon->sprite = nativeAd->icon;
  headLineText->text = nativeAd->headline;
  bodyText->text = nativeAd->body;
  advertiserText->text = nativeAd->advertiser;
  // A view that can't be registered is logged and no more: the card is shown all the same.
  if (!nativeAd->RegisterView(NativeView::Icon, icon->object())) log::Debug("Fail Icon Image");
  if (!nativeAd->RegisterView(NativeView::Headline, headLineText->object())) log::Debug("Fail HeadLine Text");
  if (!nativeAd->RegisterView(NativeView::Body, bodyText->object())) log::Debug("Fail Body Text");
  if (!nativeAd->RegisterView(NativeView::Advertiser, advertiserText->object())) {
    log::Debug("Fail Advertiser Text");
  }

  // The exchange gives the old value, so this line turns the card on for the first ad alone, once
  // the content above is in place.
  if (!std::exchange(isInited, true)) TurnOn();
  RequestAgainLater();
}

void NativeAdsController::NativeAd_OnPaidEvent(const AdValue& value) {
  if (!LogEventManager::Ins) return;
  const std::string& unitId = AdManager::Ins->GetNativeAdsId();
  LogEventManager::Ins->OnNetworkAdsRevenueAttribution(value, unitId, nativeAd->responseInfo);
  LogEventManager::Ins->OnNetworkAdsRevenuePaid(value, unitId, nativeAd->responseInfo);
}

void NativeAdsController::TurnOn() {
  LoadedGroup->Show();
  OnAdLoaded.Raise();
}

}  // namespace fb
