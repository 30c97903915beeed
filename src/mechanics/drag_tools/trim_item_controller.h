#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "mechanics/common/draggable_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/win_positions/slot_positions.h"

namespace fb {

/// A cutter: a piece that stays under its blade long enough comes off. Those that are to fall start as
/// kinematic bodies.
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
  WinPosCheck* UnderBlade() const;
  /// Moves the highlight to this piece, or to none, and starts the count anew.
  void Aim(WinPosCheck* piece);
  void Cut(WinPosCheck& piece);

  float curTimeHold = 0;
  int curNumPoint = 0;
  Ref<WinPosCheck> curWinPosCheckId;    ///< the piece under the blade
  Ref<HighLightWinPosCheck> curWinPos;  ///< the same, if it can be highlighted
};

}  // namespace fb
