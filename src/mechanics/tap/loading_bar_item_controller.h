#pragma once

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// A progress bar that gets stuck at `startFill`; taps push it the rest of the way.
class LoadingBarItemController : public TappedItem {
 public:
  Required<Image> fillImage;
  Required<Text> loadingText;  ///< the percentage, as a bare number
  float startFill = 0;
  int numNeed = 0;
  float startFillTime = 0, clickFillTime = 0;  ///< seconds

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(LoadingBarItemController, TappedItem, fillImage, loadingText, startFill, startFillTime, numNeed,
            clickFillTime)

 private:
  Tween FillTo(float amount, float seconds);

  bool canClick = false;
  int curNum = 0;
  HeldTween effect;
};

}  // namespace fb
