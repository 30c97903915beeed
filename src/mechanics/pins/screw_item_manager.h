#pragma once

#include <vector>

#include "mechanics/common/tapped_item.h"
#include "mechanics/pins/screw_item_controller.h"

namespace fb {

/// Keeps the one screw that is out.
class ScrewItemManager : public Component {
 public:
  /// Turns the one that was selected back in.
  void SelectScrew(ScrewItemController& screw);
  void UnSelectScrew();
  /// Sends the selected screw, if any, to the hole at this world point, unless another is on its way there.
  void MoveScrew(Vec2 pos);

  COMPONENT(ScrewItemManager, Component)

 private:
  Ref<ScrewItemController> curSelectedScrew;
  std::vector<Ref<ScrewItemController>> moved_;  ///< any of these may still be travelling
};

/// A hole that a tap moves the selected screw to, if it is free.
class ScrewHoleController : public TappedItem {
 public:
  Required<ScrewItemManager> screwManager;
  LayerMask checkLayerMask;  ///< whatever blocks a hole

  /// Nothing stands on it, so a screw may go there.
  bool IsFree() const;

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override { check.Set(checkLayerMask); }

  COMPONENT(ScrewHoleController, TappedItem, screwManager, checkLayerMask)
};

}  // namespace fb
