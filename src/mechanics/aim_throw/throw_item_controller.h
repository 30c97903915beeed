#pragma once

#include <array>
#include <optional>

#include "engine/skeleton/skeleton_graphic.h"
#include "runtime/base_item_controller.h"

namespace fb {

/// A throw that is judged by the length of a swipe, and acted out by a skeleton.
class ThrowItemController : public BaseItemController {
 public:
  Vec2 winRange{0};  ///< world units, both ends included
  Required<SkeletonGraphic> anim;
  /// Idle, success, too short, too long, and what the "call_back" event of a miss lays over it.
  std::array<ClipName, 5> animClip;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(ThrowItemController, BaseItemController, winRange, anim, animClip)

 private:
  enum Clip { kIdle, kSuccess, kTooShort, kTooLong, kOverlay };

  void Rest();
  void Succeed();
  void PlayOverlay();

  Vec2 prePos{0};
  std::optional<Vec2> startPos;
  bool isPlayingAnim = false;
  bool missing_ = false;
};

}  // namespace fb
