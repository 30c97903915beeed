#pragma once

#include "mechanics/common/move_way.h"
#include "runtime/base_item_controller.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

/// Slides under falling things and stacks them in the order of their `posId`.
class CatchItemController : public BaseItemController {
 public:
  int numStep = 0;
  MoveWay moveWay = MoveWay::X;
  LayerMask checkMask;
  Required<Object> checkPos;  ///< the middle of the catch box
  Vec2 checkBoxSize{0};       ///< world units
  Vec2 checkBoxAdd{0};        ///< how far the box moves with each catch, in canvas units
  Ref<BaseGameplayEffectController> endEffect;
  SoundId catchSFX;

  /// Also the `posId` that is wanted next.
  int count() const { return curStep; }

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override {}
  void Validate(Checker& check) const override;
  void Update() override { TryCatch(); }

  COMPONENT(CatchItemController, BaseItemController, numStep, moveWay, checkMask, checkPos, checkBoxSize,
            checkBoxAdd, endEffect, catchSFX)

 private:
  void TryCatch();
  void Catch(WinPosCheck& item, Collider& collider);

  Vec2 offSet{0};
  int curStep = 0;
};

}  // namespace fb
