#pragma once

#include "engine/render/line_renderer.h"
#include "mechanics/common/draggable_item.h"
#include "mechanics/common/held_sound.h"
#include "mechanics/common/move_way.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// A tool that leaves a stroke behind its tip, and is solved once the tip has passed over enough target
/// points. The level decides what a stroke does to the picture: as a Stencil it rubs it away or paints it in.
class DeleteItemController : public DraggableItem {
 public:
  Required<LineRenderer> deleteLineRenderer;  ///< hidden; copied beside the tool for each stroke
  LayerMask checkMask;                        ///< target points
  LayerMask wrongMask;                        ///< forbidden areas
  int totalNumPoint = 0;
  Required<Object> checkPos;  ///< the tip
  float castRadius = 0;       ///< world units
  bool returnToStartPos = false;
  bool returnAnim = false;  ///< it glides home instead of jumping
  float rightRotate = 0;    ///< the local angle while held
  /// It sits on the finger, wherever it was grabbed.
  bool moveWithHand = false;
  Ref<BaseGameplayEffectController> holdEffect;    ///< while a stroke lasts
  Ref<BaseGameplayEffectController> moveEffect;    ///< while the finger moves fast
  Ref<BaseGameplayEffectController> onHoldEffect;  ///< played in every frame of a drag
  /// Draws one way only: downwards for Y, and never for X.
  bool isCheckWay = false;
  MoveWay eraseCheckWay = MoveWay::X;
  SoundId holdSFX;
  float waitCheckWrong = 0;  ///< seconds between two warnings
  Ref<BaseGameplayEffectController> wrongEffect;
  SoundId wrongSFX;
  bool isScale = false;
  float normalScale = 1, touchScale = 1.2f;

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  /// Ends the stroke and goes home.
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;

  COMPONENT(DeleteItemController, DraggableItem, deleteLineRenderer, checkMask, wrongMask, totalNumPoint,
            checkPos, castRadius, returnToStartPos, returnAnim, rightRotate, moveWithHand, holdEffect,
            moveEffect, onHoldEffect, isCheckWay, eraseCheckWay, holdSFX, waitCheckWrong, wrongEffect,
            wrongSFX, isScale, normalScale, touchScale)

 private:
  void BeginStroke(Vec2 finger);
  void ExtendStroke();
  void EndStroke();
  /// Takes a target point there, if there is one.
  void TakePointAt(Vec2 at);
  /// Takes the target point under the tip, and warns of a forbidden area there.
  void CheckTip();
  void GoHome();

  Ref<LineRenderer> curLineRenderer;  ///< none between strokes
  int curNumPoint = 0;
  Vec2 prePos{0};  ///< the finger at the previous call
  HeldSound holdSource;
  float lastCheckWrongTime = 0;
};

}  // namespace fb
