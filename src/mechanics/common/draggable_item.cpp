/*
 * Carries an item under the finger and animates its way back. Start records the place, angle and
 * size that the returns aim for, so it has to run before any of them. A touch fixes the distance
 * to the finger through Grab, and drags keep it. Turns and moves share returnTween, while scaling
 * has its own handle, so an item can change size on its way home.
 */
#include "mechanics/common/draggable_item.h"

#include "mechanics/common/refusal.h"

namespace fb {
namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kPutBackSeconds = 0.3f;

}  // namespace

Vec2 WithinLimits(Vec2 point, Vec2 xLimit, Vec2 yLimit) {
  // Only xLimit.x and yLimit.y are tested: an xLimit of (-99, 3) leaves x = 5 alone, but a yLimit
  // of (-99, 3) still clamps y = 5 to 3.
  return {xLimit.x == kNoLimit.x ? point.x : Clamp(point.x, xLimit),
          yLimit.y == kNoLimit.y ? point.y : Clamp(point.y, yLimit)};
}

void DraggableItem::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  Grab(pos);
}

void DraggableItem::PutBack() {
  ReturnHome(kPutBackSeconds);
  ScaleTo(startScale);
}

void DraggableItem::Start() {
  startPos = object().position();
  startRotate = object().localAngle();
  // One number stands for the whole size, so x and y are taken to be scaled alike.
  startScale = object().scale().x;
}

void DraggableItem::TurnTo(float localAngle) {
  returnTween = tween().LocalRotate(object(), localAngle, kTurnSeconds).Linear();
}

void DraggableItem::MoveHome(float seconds) {
  returnTween = tween().Move(object(), startPos, seconds).Linear();
}

Tween DraggableItem::ReturnHome(float seconds) {
  // Both parts start together, but the turn takes kTurnSeconds whatever `seconds` is.
  return returnTween = tween()
                           .Sequence()
                           .Insert(0, tween().Move(object(), startPos, seconds).Linear())
                           .Insert(0, tween().LocalRotate(object(), startRotate, kTurnSeconds).Linear());
}

Tween DraggableItem::RefuseAndReturn(float seconds, SoundId sound) {
  return returnTween =
             tween()
                 .Sequence()
                 .Insert(0, SayNo(tween(), object(), sound))
                 .Insert(kRefuseSeconds, tween().Move(object(), startPos, seconds).Linear())
                 .Insert(kRefuseSeconds, tween().LocalRotate(object(), startRotate, kTurnSeconds).Linear());
}

void DraggableItem::ScaleTo(float scale) {
  scaleTween = tween().Scale(object(), scale, kScaleSeconds).Linear();
}

void DraggableItem::GrowTo(float scale) {
  object().SetScale(1);
  ScaleTo(scale);
}

}  // namespace fb
