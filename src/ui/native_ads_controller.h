#pragma once

#include <memory>

#include "engine/render/raw_image.h"
#include "engine/render/text.h"
#include "platform/ad_network.h"
#include "ui/base_ui_menu.h"

namespace fb {

/// A card that shows a native ad, and a new one now and then for as long as it is enabled. It is empty until
/// the first ad arrives. Screens use it as widgets/native-ad.
class NativeAdsController : public BaseUIComp {
 public:
  /// Raised for the card's first ad only.
  Event<> OnAdLoaded;
  Required<Object> LoadedGroup;
  Required<RawImage> icon;
  Required<Text> headLineText, bodyText, advertiserText;

  void SetAdsPos(Vec2 anchorPos) { object().SetAnchoredPosition(anchorPos); }
  /// Shows the content and raises OnAdLoaded as soon as there is an ad.
  Routine WaitTurnOn();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  COMPONENT(NativeAdsController, BaseUIComp, LoadedGroup, icon, headLineText, bodyText, advertiserText)

 private:
  Routine WaitInitAds();
  void RequestNativeAds();
  void RequestAgainLater();
  void HandleNativeAdLoaded(std::shared_ptr<NativeAd> ad);
  void HandleNativeAdFailedToLoad(const AdError& error);
  void NativeAd_OnPaidEvent(const AdValue& value);
  void TurnOn();

  bool isInited = false;  ///< it has shown an ad
  std::shared_ptr<NativeAd> nativeAd;
};

}  // namespace fb
