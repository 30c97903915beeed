#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// Each tap plays one of its clips by chance; solved once the first of them has played.
class TouchPlayAnimationController : public TappedItem {
 public:
  std::vector<ClipName> animClips;
  Required<SkeletonGraphic> anim;

  void OnCompleteAnim();

  void OnStartTouchItem(Vec2 pos) override;

  void Validate(Checker& check) const override;
  void Start() override { collider = Get<Collider>(); }

  COMPONENT(TouchPlayAnimationController, TappedItem, animClips, anim)

 private:
  int curClip = 0;
  Ref<Collider> collider;  ///< off while a clip plays
  bool isPlayingAnim = false;
};

}  // namespace fb
