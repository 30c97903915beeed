#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "mechanics/common/draggable_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/win_positions/slot_positions.h"

namespace fb {

/// A cutter: a piece that stays under its blade long enough comes off. Those that are to fall start as
/// kinematic bodies. The blade works along all of its way between two frames, each point of it for its share
/// of the frame's time, so a quick stroke cuts what it passes over as a slow one does.
class TrimItemController : public DraggableItem {
 public:
  Required<Object> checkPos;  ///< the blade
  LayerMask checkMask;
  float timeHold = 0;  ///< seconds for each piece
  int totalNumPoint = 0;
  float circleCastRadius = 0;  ///< world units
  Ref<SkeletonGraphic> anim;
  ClipName touchAnim;  ///< looped while held
  Ref<BaseGameplayEffectController> touchEffect;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;

  COMPONENT(TrimItemController, DraggableItem, checkPos, checkMask, timeHold, totalNumPoint, circleCastRadius,
            anim, touchAnim, touchEffect)

 private:
  /// The piece at this point of the blade's way, which it has for these seconds.
  void TrimAt(Vec2 blade, float seconds);
  /// The piece that it already has if that is still there, else the first one that is not falling.
  WinPosCheck* UnderBlade(Vec2 blade) const;
  /// Moves the highlight to this piece, or to none, and starts the count anew.
  void Aim(WinPosCheck* piece);
  void Cut(WinPosCheck& piece);

  float curTimeHold = 0;
  int curNumPoint = 0;
  Vec2 lastBlade{0};
  Ref<WinPosCheck> curWinPosCheckId;    ///< the piece under the blade
  Ref<HighLightWinPosCheck> curWinPos;  ///< the same, if it can be highlighted
};

}  // namespace fb
