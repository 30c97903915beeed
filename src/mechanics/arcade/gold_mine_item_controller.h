#pragma once

#include "engine/render/line_renderer.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "mechanics/arcade/swinging_hook_item.h"
#include "mechanics/common/held_sound.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

/// Shoots the hook out and reels in what it meets; solved when enough prizes are back. A prize's `posId` is
/// its weight, from 1 to 5. With 0 it is an obstacle, and above 5 it counts without being carried.
class GoldMineItemController : public SwingingHookItem {
 public:
  LayerMask checkLayer;
  Required<Collider> hookCollider;
  float hookBaseSpeed = 0;  ///< world units a second
  /// The world range outside which the hook turns back. Only the least y counts.
  Vec2 hookXMoveLimit{0}, hookYMoveLimit{0};
  Required<LineRenderer> lineEffect;  ///< the rope
  Required<SkeletonGraphic> anim;     ///< the miner
  std::vector<ClipName> clips;        ///< idle, throwing, pulling
  SoundId moveSFX;

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(GoldMineItemController, SwingingHookItem, checkLayer, hookCollider, hookBaseSpeed, hookXMoveLimit,
            hookYMoveLimit, lineEffect, anim, clips, moveSFX)

 private:
  enum Pose { kIdle, kThrowing, kPulling };

  void Launch() override { StartRoutine(MoveHook()); }
  Routine MoveHook();
  /// One frame's travel towards the miner, at a multiple of the base speed.
  void Reel(float multiplier);
  bool OutOfBounds() const;
  /// Gives the prize, or none for an obstacle.
  WinPosCheck* Grab(WinPosCheck& met);
  void Land(WinPosCheck* prize);
  void Strike(Pose pose) { anim->SetAnimation(0, clips[pose], true); }

  Vec2 originPos{0};
  HeldSound moveSource;
};

}  // namespace fb
