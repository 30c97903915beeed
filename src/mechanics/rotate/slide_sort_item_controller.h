#pragma once

#include "engine/render/raw_image.h"
#include "mechanics/common/move_way.h"
#include "runtime/base_item_controller.h"

namespace fb {

/// An endless strip of picture that scrolls with the finger. Let go near the right offset, it snaps there and
/// is solved. Offsets are shares of the picture, from 0 to 1.
class SlideSortItemController : public BaseItemController {
 public:
  using RotateWay = MoveWay;

  Required<RawImage> image;
  RotateWay rotateWay = RotateWay::X;
  Vec2 tiling{0};  ///< how much of the picture shows
  Vec2 startOffset{0}, winOffset{0};
  float winExtraCheck = 0;  ///< the tolerance, which does not reach across 0
  /// The strip keeps up with the finger at the frame rate divided by the picture's length in world units.
  float rotateSpeed = 0;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(SlideSortItemController, BaseItemController, image, rotateWay, tiling, startOffset, winOffset,
            winExtraCheck, rotateSpeed)

 private:
  void ShowAt(Vec2 offset) { image->uvRect = {offset.x, offset.y, tiling.x, tiling.y}; }

  Vec2 curOffset{0};
  Vec2 prePos{0};
};

}  // namespace fb
