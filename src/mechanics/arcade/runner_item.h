#pragma once

#include "mechanics/common/move_way.h"
#include "runtime/base_item_controller.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

/// A figure that the finger steers along one axis, to meet some things and avoid the rest. An attempt begins
/// with a touch; a wrong contact ends it, and the figure comes back at its start with nothing counted.
class RunnerItem : public BaseItemController {
 public:
  int numStep = 0;
  MoveWay moveWay = MoveWay::X;
  LayerMask checkMask;
  Required<Collider> checkCollider;
  Required<Object> moveTarget;  ///< the figure
  Vec2 moveLimit{0};            ///< the world range along the axis
  std::vector<int> itemGetId;   ///< the `posId` of each kind to meet
  Ref<BaseGameplayEffectController> winEffect;
  Ref<BaseGameplayEffectController> failEffect;  ///< played where the figure vanishes

  int count() const { return curStep; }
  /// An attempt is under way.
  bool running() const { return !isCheck && !isStartTouch && moveTarget->shown(); }
  bool Wants(const WinPosCheck& thing) const;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void Validate(Checker& check) const override;
  void Start() override { originPos = moveTarget->position(); }
  void Update() override;

  COMPONENT(RunnerItem, BaseItemController, numStep, moveWay, checkMask, checkCollider, moveTarget, moveLimit,
            itemGetId, winEffect, failEffect)

 protected:
  virtual void OnAttempt() = 0;
  /// Answers with Score or Fail.
  virtual void OnContact(WinPosCheck& thing) = 0;
  virtual void OnBackAtStart() = 0;

  void Score(WinPosCheck& thing);
  void Fail();

  Vec2 offSet{0};
  Vec2 originPos{0};

 private:
  Routine WaitRestart();

  int curStep = 0;
  bool isStartTouch = true;
};

}  // namespace fb
