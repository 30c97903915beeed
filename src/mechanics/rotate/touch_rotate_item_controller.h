#pragma once

#include "mechanics/common/tapped_item.h"

namespace fb {

/// Turns by a fixed step at each tap, and is solved while it stands at one of its target angles. Angles are
/// local degrees.
class TouchRotateItemController : public TappedItem {
 public:
  std::vector<float> targetRotate;
  float rotateStep = 0;
  float extraCheck = 0;  ///< the tolerance, which does not reach across 0

  void OnStartTouchItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override { check.NotEmpty(targetRotate); }
  void Start() override { isCheck = isCheck || Aligned(); }

  COMPONENT(TouchRotateItemController, TappedItem, targetRotate, rotateStep, extraCheck)

 private:
  bool Aligned() const;
};

}  // namespace fb
