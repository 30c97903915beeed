#pragma once

#include "mechanics/common/tapped_item.h"

namespace fb {

/// A switch, solved while it is on.
class ChangeStateItemController : public TappedItem {
 public:
  Required<Object> onState, offState;
  /// Once on, it ignores taps.
  bool lockState = false;

  void OnStartTouchItem(Vec2 pos) override;
  void Start() override { ShowState(); }

  COMPONENT(ChangeStateItemController, TappedItem, onState, offState, lockState)

 private:
  void ShowState();
};

}  // namespace fb
