#pragma once

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "runtime/base_item_controller.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// The angle of the one of four directions that is nearest to a push of the joystick; 0 for no push.
float JoystickHeading(Vec2 push);

/// A head that runs on by itself from the first touch, steered by a joystick under the finger. Solved when it
/// has collected enough targets.
class AutoMoveCollectItemController : public BaseItemController {
 public:
  int numStep = 0;
  LayerMask checkMask;
  Required<Collider> checkCollider;
  Required<Object> moveTarget;  ///< the head, which faces right
  float moveSpeed = 0;          ///< world units a second
  Required<Object> moveLimitLeft, moveLimitRight, moveLimitTop, moveLimitBottom;
  Ref<BaseGameplayEffectController> playingEffect;  ///< from the start until it is solved
  Required<Object> pad, thumb;                      ///< the joystick's base and knob
  float maxRadius = 0;                              ///< of the knob's travel, in world units
  Ref<Object> effectPos;                            ///< what the trail follows
  Ref<LineRenderer> lineEffect;                     ///< the trail

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void OnCancelTouchItem() override { ShowJoystick(false); }
  void Validate(Checker& check) const override;
  void Start() override;
  void Update() override;

  COMPONENT(AutoMoveCollectItemController, BaseItemController, numStep, checkMask, checkCollider, moveTarget,
            moveSpeed, moveLimitLeft, moveLimitRight, moveLimitTop, moveLimitBottom, playingEffect, pad,
            thumb, maxRadius, effectPos, lineEffect)

 private:
  void ShowJoystick(bool shown);
  void Advance();
  void Collect();

  bool isStart = false;
  int curStep = 0;
  Vec2 prePos{0};  ///< the middle of the joystick
};

}  // namespace fb
