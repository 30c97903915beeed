#pragma once

#include "mechanics/common/draggable_item.h"

namespace fb {

/// Grows by itself, and can then be picked and dropped on any slot, where it disappears.
class GrowCollectItemController : public DraggableItem {
 public:
  float startScale = 0, endScale = 0;
  Vec2 growTime{0};     ///< least and greatest, in seconds
  LayerMask checkMask;  ///< slots
  SoundId startSFX;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(GrowCollectItemController, DraggableItem, startScale, endScale, growTime, checkMask, startSFX)

 private:
  bool canCollect = false;
  bool picked_ = false;  ///< by a touch that began once it was ripe
};

}  // namespace fb
