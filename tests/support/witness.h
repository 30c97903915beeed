#pragma once

#include <string>

#include "runtime/base_item_controller.h"

namespace fb {

/// An item that writes down the touches it gets: "a<" for a start, "a-" for a run of drags, "a>" for an
/// end and "a~" for a touch that play took away.
class Witness : public BaseItemController {
 public:
  std::string* calls = nullptr;

  void OnStartTouchItem(Vec2) override { *calls += object().name + "<"; }
  void OnDragItem(Vec2) override {
    if (!calls->ends_with(object().name + "-")) *calls += object().name + "-";
  }
  void OnEndTouchItem() override { *calls += object().name + ">"; }
  void OnCancelTouchItem() override { *calls += object().name + "~"; }

  COMPONENT(Witness, BaseItemController)
};

}  // namespace fb
