#pragma once

#include "runtime/base_item_controller.h"

namespace fb {

/// Turns by a fixed step at each tap, and is solved while it stands at one of its target angles. Angles are
/// local degrees.
class TouchRotateItemController : public BaseItemController {
 public:
  std::vector<float> targetRotate;
  float rotateStep = 0;
  float extraCheck = 0;  ///< the tolerance, which does not reach across 0

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2) override {}
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override { check.NotEmpty(targetRotate); }
  void Start() override { isCheck = isCheck || Aligned(); }

  COMPONENT(TouchRotateItemController, BaseItemController, targetRotate, rotateStep, extraCheck)

 private:
  bool Aligned() const;
};

}  // namespace fb
