#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// Runs along a path and draws its trail until a tap stops it. If it gets to the end, it starts over.
class ClickStopItemController : public TappedItem {
 public:
  std::vector<Ref<Object>> pathPos;
  Required<LineRenderer> lineEffect;
  float runTime = 0;            ///< seconds for the whole path
  Required<Object> loseObject;  ///< shown between the end of one run and the next
  SoundId loseSFX;

  void StartPlay();
  void Lose();
  void Restart();

  void OnStartTouchItem(Vec2 pos) override;
  void OnEndTouchItem() override;

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(ClickStopItemController, TappedItem, pathPos, lineEffect, runTime, loseObject, loseSFX)

 private:
  HeldTween moveTween;
};

}  // namespace fb
