#pragma once

#include "engine/render/text.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// A knife travels over something Sliceable and chops at each tap. The level is lost if the time or the
/// journey ends before there are enough cuts. The texts count pieces, which is one more than cuts.
class SliceItemController : public TappedItem {
 public:
  Required<Text> curNumText, numNeedText, timeText;
  int numNeed = 0;                      ///< cuts
  int time = 0;                         ///< seconds of the countdown
  int moveTime = 0;                     ///< seconds of the journey
  Required<Object> sliceItem;           ///< the knife
  Vec2 itemStartPos{0}, itemEndPos{0};  ///< local positions
  float itemSliceEndPosY = 0;           ///< local, at the bottom of a chop

  void OnStartTouchItem(Vec2 pos) override;
  /// A knife that ran out of time or way starts its journey again, with the cuts made so far.
  void OnContinue() override;

  void Validate(Checker& check) const override { check.Positive(numNeed, time, moveTime); }
  void Start() override;
  void OnDisable() override { StopClocks(); }

  COMPONENT(SliceItemController, TappedItem, curNumText, numNeedText, timeText, numNeed, time, moveTime,
            sliceItem, itemStartPos, itemEndPos, itemSliceEndPosY)

 private:
  void StartClocks();
  void CutFrom(Vec2 top);
  void EndChop();
  void StopClocks();

  HeldTween moveTween, countDownTween;
  HeldTween chopTween;
  bool isRuningAnim = false;  ///< taps are ignored
  int numTouch = 0;           ///< chops that cut something
  bool ranOut_ = false;
};

}  // namespace fb
