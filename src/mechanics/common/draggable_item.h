#pragma once

#include "runtime/base_item_controller.h"
#include "services/sound_manager.h"

namespace fb {

/// As `xLimit` or `yLimit`: no limit.
inline constexpr Vec2 kNoLimit{-99, -99};

/// Clamps to two ranges of (least, greatest). -99 lifts the x limit as its first number and the y limit as
/// its second.
Vec2 WithinLimits(Vec2 point, Vec2 xLimit, Vec2 yLimit);

/// An item that the finger carries. As it stands, it follows the finger and stays where it is let go; the
/// protected steps are those that the kinds of such items are made of.
class DraggableItem : public BaseItemController {
 public:
  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override { object().SetPosition(Carried(pos)); }
  /// Remembers the place, angle and size to return to.
  void Start() override;

  COMPONENT(DraggableItem, BaseItemController)

 protected:
  /// From now on the item keeps its present distance from the finger.
  void Grab(Vec2 finger) { offSet = finger - object().position(); }
  /// Where that puts it for a finger here.
  Vec2 Carried(Vec2 finger) const { return finger - offSet; }

  // Each of these replaces the turn or the return that is under way.
  void TurnTo(float localAngle);
  void MoveHome(float seconds);
  /// Moves home while turning back to the start angle.
  Tween ReturnHome(float seconds);
  /// For a drop in the wrong place: says no where it was let go, then returns home.
  Tween RefuseAndReturn(float seconds, SoundId sound = SoundManager::kWrong);

  /// For a kind that is sent home by its release: goes home, at its own size, without a word, as the end
  /// of a touch that play took away. Whatever a release would have made of the place it was carried to is
  /// called off.
  void PutBack();

  void ScaleTo(float scale);
  /// The same, but from a scale of 1.
  void GrowTo(float scale);

  Vec2 offSet{0};    ///< from the item to the finger
  Vec2 startPos{0};  ///< world units
  float startRotate = 0;
  float startScale = 1;
  HeldTween returnTween, scaleTween;
};

}  // namespace fb
