#pragma once

#include "engine/render/image.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// A bar that fills while the item is held and drains as fast while it is not. Full means solved.
class HoldLoadingItemController : public TappedItem {
 public:
  Required<Image> loadingImage;
  float totalFillTime = 0;  ///< seconds for the whole bar
  float fillToTarget = 0;   ///< the fill that solves it; the bar rests at 1 less that

  void OnStartTouchItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override { loadingImage->fillAmount = RestingFill(); }

  COMPONENT(HoldLoadingItemController, TappedItem, loadingImage, totalFillTime, fillToTarget)

 private:
  float RestingFill() const { return 1 - fillToTarget; }
  Tween FillTo(float amount);

  HeldTween fillTween;
};

}  // namespace fb
